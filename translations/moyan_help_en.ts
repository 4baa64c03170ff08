<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Handbook</name>
    <message>
        <source>qrc:/handbook/zh/index.html</source>
        <translation>qrc:/handbook/en/index.html</translation>
    </message>
    <message>
        <source>墨砚画板 使用手册</source>
        <translation>Moyan Drawing Board Handbook</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>使用手册</source>
        <translation>Handbook</translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>把上面两个框中的 X、Y（毫米）作为一个点交给当前工具（在 Y 框中按回车也一样）</source>
        <translation>Hands the X and Y in the two boxes (mm) to the current tool as one point (Enter in the Y box does the same)</translation>
    </message>
    <message>
        <source>定义开窗用的显示窗口：选“确定”用鼠标点两个角，选“取消”依次输入左上角 X、Y 和右下角 X、Y（毫米，取整）</source>
        <translation>Defines the display window for clipping: OK to click its two corners with the mouse, Cancel to type the top-left X, Y and the bottom-right X, Y (mm, rounded)</translation>
    </message>
    <message>
        <source>开窗显示：把当前图形裁剪到显示窗口之内，擦去窗口外的部分和窗口的边框</source>
        <translation>Clip: cuts the current figure down to the display window, erasing what lies outside and the window&apos;s frame</translation>
    </message>
    <message>
        <source>选择背景颜色：在颜色对话框中选色，画布随即清为这个颜色（画好的图形会被擦掉）</source>
        <translation>Chooses the background (canvas) colour; the canvas is cleared to it at once (the drawing is erased)</translation>
    </message>
    <message>
        <source>选择前景颜色：在颜色对话框中选色，之后画的点、线和文字都用这个颜色</source>
        <translation>Chooses the foreground (pen) colour for the points, lines and text drawn from now on</translation>
    </message>
    <message>
        <source>结点高程：画 10×10 的结点网格，打开离散点文件（个数，再每点 x,y,z，毫米），按距离加权算出结点高程并保存到文本文件</source>
        <translation>Node heights: draws the 10 × 10 node grid, opens a discrete point file (a count, then x,y,z per point, mm), interpolates the node elevations by inverse-distance weighting and saves them to a text file</translation>
    </message>
    <message>
        <source>把画布保存为 BMP 位图，询问文件名；保存后退出时不再询问</source>
        <translation>Saves the canvas as a BMP bitmap, asking for the file name; exiting afterwards asks nothing</translation>
    </message>
    <message>
        <source>清除画布，清空图形和控制点；之后要重新选择工具</source>
        <translation>Clears the canvas and empties the figure and the control points; choose a tool again afterwards</translation>
    </message>
    <message>
        <source>显示“关于”窗口：程序的名称、版本和说明</source>
        <translation>Shows the About box: the program&apos;s name, version and description</translation>
    </message>
    <message>
        <source>退出程序；图形未保存时先问是否保存（Ctrl+Q）</source>
        <translation>Exits the program, offering to save an unsaved picture first (Ctrl+Q)</translation>
    </message>
    <message>
        <source>点工具：在画布上单击或输入坐标（毫米）放置控制点，供 B曲线和五点画线使用；开始新的控制点列表</source>
        <translation>Point tool: click on the canvas or type coordinates (mm) to place control points for the Bézier and 5-pt curve buttons; starts a new list of control points</translation>
    </message>
    <message>
        <source>直线工具：依次单击或输入各顶点（毫米）画折线，开始一个新图形；用“图形闭合”结束</source>
        <translation>Line tool: click or type the vertices (mm) one after another to draw a polyline; starts a new figure; finish with Close figure</translation>
    </message>
    <message>
        <source>圆工具：在圆心按下鼠标，拖到圆上松开；或输入圆心，再输入圆上一点（毫米）</source>
        <translation>Circle tool: press at the centre and release on the circle; or type the centre, then a point on the circle (mm)</translation>
    </message>
    <message>
        <source>矩形工具：从一角拖到对角；或输入一个角，再输入对角（毫米）；矩形成为当前图形</source>
        <translation>Rectangle tool: drag from one corner to the opposite one; or type one corner, then the opposite one (mm); the rectangle becomes the current figure</translation>
    </message>
    <message>
        <source>从文本文件读入多边形（顶点数，再每个顶点 x,y，毫米），替换当前图形并画成闭合图形</source>
        <translation>Reads a polygon from a text file (the vertex count, then x,y per vertex, mm), replaces the current figure with it and draws it closed</translation>
    </message>
    <message>
        <source>五点画线：经过所有控制点画一条光滑曲线（Akima 五点法），点要按 X 方向依次输入</source>
        <translation>Five-point curve: a smooth curve through every control point (Akima&apos;s five-point method); enter the points in order of X</translation>
    </message>
    <message>
        <source>B曲线：用控制点画三次贝塞尔曲线链（至少 3 个点），控制点的标记被擦去</source>
        <translation>Bézier: a chain of cubic Bézier curves from the control points (at least 3 points); the point markers are painted over</translation>
    </message>
    <message>
        <source>样条曲线：这个功能还在开发，只显示一条提示</source>
        <translation>Spline curve: still in development; it only shows a message</translation>
    </message>
    <message>
        <source>图形闭合：从最后一个顶点画线回到第一个顶点，结束当前的绘图步骤</source>
        <translation>Close figure: draws a segment from the last vertex back to the first and finishes the drawing step</translation>
    </message>
    <message>
        <source>填充晕线：询问截距增量 d（相邻晕线在 Y 方向上的间距，毫米）和晕线的角度（度），用平行线填充当前图形</source>
        <translation>Hatch: asks for the intercept increment d (hatch line spacing along Y, mm) and the hatch angle (degrees), and fills the current figure with parallel lines</translation>
    </message>
    <message>
        <source>图形变化：输入 1 等比例缩放、2 按 X/Y 分别缩放（倍数），或 3 旋转（角度，度，逆时针为正；中心 X、Y，毫米）</source>
        <translation>Scale: type 1 to scale uniformly, 2 to scale X and Y separately (factors), or 3 to rotate (angle in degrees, counter-clockwise positive; centre X, Y in mm)</translation>
    </message>
    <message>
        <source>移动工具：先问是否带基点移动（是：擦去原图；否：保留原图），之后单击或输入的点成为图形顶点的平均位置</source>
        <translation>Move tool: first asks whether to move with a base point (Yes erases the old figure, No keeps it); each click or typed point then becomes the mean of the figure&apos;s vertices</translation>
    </message>
    <message>
        <source>比例阵列：询问比例（倍数）和次数，画出依次按这个比例缩放的套叠图形</source>
        <translation>Scale array: asks for the factor and the number of copies, and draws nested copies each scaled by that factor</translation>
    </message>
    <message>
        <source>环型阵列：询问间隔角度（度）、旋转中心 X、Y（毫米），以及是否绕满一周或阵列的个数，画出旋转的复本</source>
        <translation>Ring array: asks for the angle between copies (degrees), the centre X, Y (mm), and a full circle or the number of copies, and draws the turned copies</translation>
    </message>
    <message>
        <source>单行文字：在画布上单击定位，在“文字”窗口中输入文字、选字体，按“确定”写上</source>
        <translation>Single-line text: click on the canvas for its place, type the text and choose a font in the Text window, and press OK to write it</translation>
    </message>
    <message>
        <source>保存与导出图形、打开与保存绘图、打印、退出</source>
        <translation>Save and export the picture, open and save drawings, print, exit</translation>
    </message>
    <message>
        <source>把画布保存为 BMP 位图，询问文件名（不记为已保存）</source>
        <translation>Saves the canvas as a BMP bitmap, asking for the file name (not counted as saved)</translation>
    </message>
    <message>
        <source>把图形导出为 SVG 矢量图，以毫米为单位，询问文件名</source>
        <translation>Exports the picture as an SVG vector drawing in millimetres, asking for the file name</translation>
    </message>
    <message>
        <source>把图形导出为 PDF 文件，按实际的毫米尺寸，询问文件名</source>
        <translation>Exports the picture as a PDF file at its true size in millimetres, asking for the file name</translation>
    </message>
    <message>
        <source>把图形导出为 PNG 图片，询问放大倍数（1、2 或 4）和文件名</source>
        <translation>Exports the picture as a PNG image, asking for the scale (1, 2 or 4) and the file name</translation>
    </message>
    <message>
        <source>把图形导出为 DXF 图形（毫米），可以用 CAD 程序打开，询问文件名</source>
        <translation>Exports the picture as a DXF drawing (mm) for CAD programs, asking for the file name</translation>
    </message>
    <message>
        <source>打开墨砚绘图（.moyan）或 DXF 图形，询问文件名（Ctrl+O）</source>
        <translation>Opens a Moyan drawing (.moyan) or a DXF drawing, asking for the file name (Ctrl+O)</translation>
    </message>
    <message>
        <source>把绘图保存到它的 .moyan 文件，还没有文件时询问文件名（Ctrl+S）</source>
        <translation>Saves the drawing to its .moyan file, asking for a name when it has none yet (Ctrl+S)</translation>
    </message>
    <message>
        <source>把绘图保存为一个新的 .moyan 文件，询问文件名（Ctrl+Shift+S）</source>
        <translation>Saves the drawing as a new .moyan file, asking for the file name (Ctrl+Shift+S)</translation>
    </message>
    <message>
        <source>再次打开最近打开或保存过的绘图</source>
        <translation>Opens a drawing opened or saved recently</translation>
    </message>
    <message>
        <source>还没有打开或保存过绘图</source>
        <translation>No drawing has been opened or saved yet</translation>
    </message>
    <message>
        <source>打印图形：先显示打印预览，可选实际大小或适合页面（Ctrl+P）</source>
        <translation>Prints the picture: shows a print preview first, at true size or fitted to the page (Ctrl+P)</translation>
    </message>
    <message>
        <source>颜色、线条宽度、点的样式和线条样式</source>
        <translation>Colours, line width, point style and line style</translation>
    </message>
    <message>
        <source>线条宽度：用滚动条选 1 到 10 像素，按“确定”生效</source>
        <translation>Line width: choose 1 to 10 pixels on the scroll bar; OK applies it</translation>
    </message>
    <message>
        <source>点的样式：十字、小圆（半径 1 毫米）、圆中十字或默认的点，单击即生效</source>
        <translation>Point style: cross, small circle (radius 1 mm), cross in circle or the default dot; applied when clicked</translation>
    </message>
    <message>
        <source>线条样式：实线、虚线、点线、点划线等，单击即生效</source>
        <translation>Line style: solid, dash, dot, dash-dot and more; applied when clicked</translation>
    </message>
    <message>
        <source>绘图工具：点、直线、圆、矩形、文字和曲线</source>
        <translation>Drawing tools: point, line, circle, rectangle, text and curves</translation>
    </message>
    <message>
        <source>点工具：在画布上单击或输入坐标（毫米）放置控制点，供曲线使用；开始新的控制点列表</source>
        <translation>Point tool: click on the canvas or type coordinates (mm) to place control points for the curves; starts a new list of control points</translation>
    </message>
    <message>
        <source>直线工具：依次单击或输入各顶点（毫米）画折线，开始一个新图形</source>
        <translation>Line tool: click or type the vertices (mm) one after another to draw a polyline; starts a new figure</translation>
    </message>
    <message>
        <source>矩形工具：从一角拖到对角；或输入一个角，再输入对角（毫米）</source>
        <translation>Rectangle tool: drag from one corner to the opposite one; or type one corner, then the opposite one (mm)</translation>
    </message>
    <message>
        <source>在画布上写文字</source>
        <translation>Writes text on the canvas</translation>
    </message>
    <message>
        <source>经过或靠近用点工具输入的控制点画曲线</source>
        <translation>Curves through or near the control points entered with the point tool</translation>
    </message>
    <message>
        <source>三次贝塞尔曲线：用控制点画贝塞尔曲线链（至少 3 个点）</source>
        <translation>Cubic Bézier curve: a chain of Bézier curves from the control points (at least 3 points)</translation>
    </message>
    <message>
        <source>五点画线：经过所有控制点画一条光滑曲线（Akima 五点法）</source>
        <translation>Five-point curve: a smooth curve through every control point (Akima&apos;s five-point method)</translation>
    </message>
    <message>
        <source>样条曲线：这个功能还在开发，暂不可用</source>
        <translation>Spline curve: still in development, not available yet</translation>
    </message>
    <message>
        <source>闭合、填充、缩放、旋转、移动和阵列当前图形，撤销与重做</source>
        <translation>Close, hatch, scale, rotate, move and array the current figure; undo and redo</translation>
    </message>
    <message>
        <source>多边形闭合：从最后一个顶点画线回到第一个顶点，结束当前的绘图步骤</source>
        <translation>Close polygon: draws a segment from the last vertex back to the first and finishes the drawing step</translation>
    </message>
    <message>
        <source>填充晕线：询问截距增量 d（相邻晕线在 Y 方向上的间距，毫米）和晕线的角度（度）</source>
        <translation>Hatch: asks for the intercept increment d (hatch line spacing along Y, mm) and the hatch angle (degrees)</translation>
    </message>
    <message>
        <source>缩放当前图形</source>
        <translation>Scales the current figure</translation>
    </message>
    <message>
        <source>等比例变化：询问倍数，以顶点的平均位置为中心放大（大于 1）或缩小（小于 1）</source>
        <translation>Uniform scaling: asks for the factor and scales about the mean of the vertices, larger above 1, smaller below 1</translation>
    </message>
    <message>
        <source>非等比例变化：分别询问 X 和 Y 方向的倍数，以顶点的平均位置为中心缩放，原图保留</source>
        <translation>Non-uniform scaling: asks for the X factor and the Y factor and scales about the mean of the vertices; the old outline stays</translation>
    </message>
    <message>
        <source>旋转：询问角度（度，逆时针为正，顺时针为负）和旋转中心的 X、Y（毫米）</source>
        <translation>Rotate: asks for the angle (degrees, counter-clockwise positive, clockwise negative) and the centre&apos;s X, Y (mm)</translation>
    </message>
    <message>
        <source>移动当前图形</source>
        <translation>Moves the current figure</translation>
    </message>
    <message>
        <source>带基点移动：单击或输入的点成为图形顶点的平均位置，原处的图形被擦去</source>
        <translation>Move with base point: each click or typed point becomes the mean of the figure&apos;s vertices; the figure is erased at its old place</translation>
    </message>
    <message>
        <source>不带基点移动：单击或输入的点成为图形顶点的平均位置，原处的图形保留</source>
        <translation>Move without base point: each click or typed point becomes the mean of the figure&apos;s vertices; the figure stays at its old place too</translation>
    </message>
    <message>
        <source>把当前图形重复画成阵列</source>
        <translation>Repeats the current figure as an array</translation>
    </message>
    <message>
        <source>环型阵列：询问间隔角度（度）、旋转中心 X、Y（毫米），以及是否绕满一周或阵列的个数</source>
        <translation>Circular array: asks for the angle between copies (degrees), the centre X, Y (mm), and a full circle or the number of copies</translation>
    </message>
    <message>
        <source>比例阵列：询问比例（倍数）和次数，画出依次缩放的套叠图形</source>
        <translation>Scaling array: asks for the factor and the number of copies, and draws nested scaled copies</translation>
    </message>
    <message>
        <source>撤销上一步操作（Ctrl+Z）</source>
        <translation>Undoes the last step (Ctrl+Z)</translation>
    </message>
    <message>
        <source>重做刚撤销的操作（Ctrl+Y）</source>
        <translation>Redoes the step just undone (Ctrl+Y)</translation>
    </message>
    <message>
        <source>结点高程的计算和矩阵运算</source>
        <translation>Node elevations and matrix operations</translation>
    </message>
    <message>
        <source>由离散的测量点计算网格结点的高程</source>
        <translation>Computes the elevations of grid nodes from scattered survey points</translation>
    </message>
    <message>
        <source>距离插值：打开离散点文件（个数，再每点 x,y,z，毫米），按距离平方的倒数加权算出 10×10 结点的高程并保存</source>
        <translation>Distance interpolation: opens a discrete point file (a count, then x,y,z per point, mm), weights by the inverse square of the distance to get the 10 × 10 node elevations, and saves them</translation>
    </message>
    <message>
        <source>线型插值：暂不可用</source>
        <translation>Linear interpolation: not available yet</translation>
    </message>
    <message>
        <source>曲面插值：暂不可用</source>
        <translation>Surface interpolation: not available yet</translation>
    </message>
    <message>
        <source>最小二乘插值：暂不可用</source>
        <translation>Least-squares interpolation: not available yet</translation>
    </message>
    <message>
        <source>矩阵运算：暂不可用</source>
        <translation>Matrix operations: not available yet</translation>
    </message>
    <message>
        <source>两个矩阵的和：暂不可用</source>
        <translation>Sum of two matrices: not available yet</translation>
    </message>
    <message>
        <source>矩阵的转置：暂不可用</source>
        <translation>Transpose of a matrix: not available yet</translation>
    </message>
    <message>
        <source>两个矩阵相乘：暂不可用</source>
        <translation>Product of two matrices: not available yet</translation>
    </message>
    <message>
        <source>矩阵的逆：暂不可用</source>
        <translation>Inverse of a matrix: not available yet</translation>
    </message>
    <message>
        <source>关于本程序和使用手册</source>
        <translation>About the program, and the handbook</translation>
    </message>
    <message>
        <source>暂不可用；请用“使用手册”（F1）</source>
        <translation>Not available yet; use the Handbook (F1)</translation>
    </message>
    <message>
        <source>打开使用手册：每个工具和命令、输入规则、文件格式和快捷键（F1）</source>
        <translation>Opens the handbook: every tool and command, the input rules, the file formats and the shortcuts (F1)</translation>
    </message>
    <message>
        <source>缩放和平移画布的显示、网格和捕捉；不改变图形</source>
        <translation>Zoom and pan the canvas view, grid and snapping; the drawing does not change</translation>
    </message>
    <message>
        <source>把显示放大一倍（Ctrl+=）</source>
        <translation>Zooms the view in twice as large (Ctrl+=)</translation>
    </message>
    <message>
        <source>把显示缩小一半（Ctrl+-）</source>
        <translation>Zooms the view out to half (Ctrl+-)</translation>
    </message>
    <message>
        <source>按实际大小显示，1 毫米约 3.78 像素（Ctrl+0）</source>
        <translation>Shows the picture at true size, about 3.78 pixels to the millimetre (Ctrl+0)</translation>
    </message>
    <message>
        <source>缩放显示，使整幅图形都能看到</source>
        <translation>Zooms so that the whole drawing can be seen</translation>
    </message>
    <message>
        <source>显示或隐藏毫米网格与坐标轴（只是显示，不画进图形）</source>
        <translation>Shows or hides the millimetre grid and the axes (on screen only, not drawn into the picture)</translation>
    </message>
    <message>
        <source>打开或关闭捕捉：单击时吸附到附近的顶点、线端和网格点</source>
        <translation>Turns snapping on or off: clicks catch nearby vertices, line ends and grid nodes</translation>
    </message>
    <message>
        <source>选择界面的语言；下次启动时生效</source>
        <translation>Choose the language of the interface; it applies from the next start</translation>
    </message>
    <message>
        <source>界面用中文（下次启动时生效）</source>
        <translation>Use Chinese for the interface (from the next start)</translation>
    </message>
    <message>
        <source>界面用英文（下次启动时生效）</source>
        <translation>Use English for the interface (from the next start)</translation>
    </message>
</context>
</TS>
