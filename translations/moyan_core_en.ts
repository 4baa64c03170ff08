<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Curves</name>
    <message>
        <source>请在图中先输入基点</source>
        <translation>Please enter the base points on the canvas first.</translation>
    </message>
    <message>
        <source>请先输入点</source>
        <translation>Please enter the points first.</translation>
    </message>
    <message>
        <source>曲线上有点的坐标超出了单精度数的范围，没有画出曲线。</source>
        <translation>A point of the curve lies beyond the single-precision range; the curve was not drawn.</translation>
    </message>
    <message>
        <source>对不起，该功能正在开发</source>
        <translation>Sorry, this feature is still being developed.</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>文件是空的。</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>文件不完整，可能没有写完或被截断了。</source>
        <translation>The file is incomplete: it may not have been written completely, or it was cut short.</translation>
    </message>
    <message>
        <source>文件已损坏。</source>
        <translation>The file is damaged.</translation>
    </message>
    <message>
        <source>这不是墨砚绘图文件。</source>
        <translation>This is not a Moyan drawing file.</translation>
    </message>
    <message>
        <source>这个文件由更新版本的墨砚画板保存（文件格式版本 %1），本程序只能打开版本 1 的绘图。请升级墨砚画板后再打开。</source>
        <translation>This file was saved by a newer version of Moyan Drawing Board (file format version %1); this program can only open version 1 drawings. Please update Moyan Drawing Board and open it again.</translation>
    </message>
    <message>
        <source>文件不存在，或者没有读取它的权限。</source>
        <translation>The file does not exist, or you have no permission to read it.</translation>
    </message>
    <message>
        <source>这个名字是一个文件夹，不是绘图文件。</source>
        <translation>This name is a folder, not a drawing file.</translation>
    </message>
    <message>
        <source>画布没有可以保存的图像。</source>
        <translation>The canvas has no picture that could be saved.</translation>
    </message>
    <message>
        <source>不能在这个文件夹中写入文件（可能没有写入权限）。</source>
        <translation>Cannot write a file in this folder (you may have no write permission).</translation>
    </message>
    <message>
        <source>写入文件时出错（磁盘可能已满）。</source>
        <translation>An error occurred while writing the file (the disk may be full).</translation>
    </message>
</context>
<context>
    <name>Dxf</name>
    <message>
        <source>DXF 文件“%1”没有打开：%2</source>
        <translation>The DXF file “%1” was not opened: %2</translation>
    </message>
    <message>
        <source>文件读不出来。</source>
        <translation>The file could not be read.</translation>
    </message>
    <message>
        <source>文件太大，超过 1 GB。</source>
        <translation>The file is too large (more than 1 GB).</translation>
    </message>
    <message>
        <source>文件是空的。</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>这是二进制 DXF 文件，本程序只读文本（ASCII）DXF 文件。</source>
        <translation>This is a binary DXF file; this program reads only text (ASCII) DXF files.</translation>
    </message>
    <message>
        <source>这不是 DXF 文件：文件不是以 DXF 的节（0 SECTION）开头。</source>
        <translation>This is not a DXF file: it does not begin with a DXF section (0 SECTION).</translation>
    </message>
    <message>
        <source>文件不完整，在第 %1 行之后就断了。</source>
        <translation>The file is incomplete: it breaks off after line %1.</translation>
    </message>
    <message>
        <source>第 %1 行的组码“%2”不是整数。</source>
        <translation>The group code “%2” on line %1 is not an integer.</translation>
    </message>
    <message>
        <source>第 %1 行的组码 %2 不该出现在这里。</source>
        <translation>The group code %2 on line %1 does not belong here.</translation>
    </message>
    <message>
        <source>第 %1 行的值“%2”不是有效的数。</source>
        <translation>The value “%2” on line %1 is not a valid number.</translation>
    </message>
    <message>
        <source>第 %1 行给出的个数 %2 与文件的内容不符。</source>
        <translation>The count %2 given on line %1 does not match the contents of the file.</translation>
    </message>
    <message>
        <source>图形太大，超过 5000000 个绘图操作。</source>
        <translation>The drawing is too large: more than 5000000 drawing operations.</translation>
    </message>
    <message>
        <source>第 %1 行的图块嵌套太深，或者图块互相引用。</source>
        <translation>The blocks on line %1 are nested too deeply, or refer to each other.</translation>
    </message>
    <message>
        <source>第 %1 行的阵列插入份数太多。</source>
        <translation>The array insert on line %1 makes too many copies.</translation>
    </message>
    <message>
        <source>文件里没有 DXF 的节。</source>
        <translation>The file contains no DXF sections.</translation>
    </message>
    <message>
        <source>以下内容没有读入：%1。</source>
        <translation>The following was not read: %1.</translation>
    </message>
    <message>
        <source>%1 %2 个</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>关闭或冻结图层上的实体</source>
        <translation>entities on layers that are off or frozen</translation>
    </message>
    <message>
        <source>图纸空间的实体</source>
        <translation>paper-space entities</translation>
    </message>
    <message>
        <source>坐标超出范围的实体</source>
        <translation>entities with coordinates out of range</translation>
    </message>
    <message>
        <source>三维 POLYLINE</source>
        <translation>3D POLYLINE</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>这个名字是一个文件夹，不能用作文件名。</source>
        <translation>This name is a folder and cannot be used as a file name.</translation>
    </message>
    <message>
        <source>这个名字不是普通文件（可能是设备或管道），不能用它保存。</source>
        <translation>This name is not a regular file (it may be a device or a pipe) and cannot be saved to.</translation>
    </message>
    <message>
        <source>文件所在的文件夹不存在。</source>
        <translation>The folder of the file does not exist.</translation>
    </message>
    <message>
        <source>原有的文件是只读的，不能替换。</source>
        <translation>The existing file is read-only and cannot be replaced.</translation>
    </message>
    <message>
        <source>不能在这个文件夹中写入文件（可能没有写入权限）。</source>
        <translation>Cannot write a file in this folder (you may have no write permission).</translation>
    </message>
    <message>
        <source>这个磁盘是只读的，不能写入。</source>
        <translation>This disk is read-only and cannot be written to.</translation>
    </message>
    <message>
        <source>磁盘已满，文件写不下。原有的文件没有改变。</source>
        <translation>The disk is full and the file does not fit. The existing file was not changed.</translation>
    </message>
    <message>
        <source>超出了磁盘配额，文件写不下。原有的文件没有改变。</source>
        <translation>The disk quota is exceeded and the file does not fit. The existing file was not changed.</translation>
    </message>
    <message>
        <source>写入文件时出错。原有的文件没有改变。</source>
        <translation>An error occurred while writing the file. The existing file was not changed.</translation>
    </message>
    <message>
        <source>文件的内容没有全部生成，原有的文件没有改变。</source>
        <translation>The content of the file was not completely produced. The existing file was not changed.</translation>
    </message>
</context>
<context>
    <name>FillWindow</name>
    <message>
        <source>请输入晕线的截距增量d</source>
        <translation>Enter the hatch line spacing d (mm)</translation>
    </message>
    <message>
        <source>请输入晕线的角度</source>
        <translation>Enter the hatch line angle (degrees)</translation>
    </message>
    <message>
        <source>晕线的截距增量 d 不能为 0，图形没有填充。</source>
        <translation>The hatch line spacing d cannot be 0; the figure was not hatched.</translation>
    </message>
    <message>
        <source>这样会画出 10000 条以上的晕线，图形没有填充。请输入更大的截距增量 d。</source>
        <translation>This would draw more than 10000 hatch lines; the figure was not hatched. Please enter a larger hatch line spacing d.</translation>
    </message>
    <message>
        <source>正在填充晕线……</source>
        <translation>Hatching…</translation>
    </message>
    <message>
        <source>如果你想用鼠标输入请选择:确定<byte value="xd"/>
用坐标值输入选择:取消</source>
        <translation>To mark the window with the mouse, choose: OK<byte value="xd"/>
To type its coordinates, choose: Cancel</translation>
    </message>
    <message>
        <source>请输入左上角X的坐标</source>
        <translation>Enter the X coordinate of the top-left corner (mm)</translation>
    </message>
    <message>
        <source>请输入左上角Y的坐标</source>
        <translation>Enter the Y coordinate of the top-left corner (mm)</translation>
    </message>
    <message>
        <source>请输入右下角X的坐标</source>
        <translation>Enter the X coordinate of the bottom-right corner (mm)</translation>
    </message>
    <message>
        <source>请输入右下角Y的坐标</source>
        <translation>Enter the Y coordinate of the bottom-right corner (mm)</translation>
    </message>
    <message>
        <source>请现在图中输入多边形</source>
        <translation>Please enter a polygon on the canvas first.</translation>
    </message>
    <message>
        <source>开窗后的图形会超过 10000 个顶点，没有开窗。</source>
        <translation>The clipped figure would have more than 10000 vertices; it was not clipped.</translation>
    </message>
</context>
<context>
    <name>Input</name>
    <message>
        <source>是否带基点移动</source>
        <translation>Move with a base point?</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>窗口的角点超出了可用的坐标范围（-32768 到 32767 毫米）。</source>
        <translation>The window corner lies outside the usable coordinate range (-32768 to 32767 mm).</translation>
    </message>
    <message>
        <source>移动的距离或移动后图形的坐标超出了允许的范围，图形没有移动。</source>
        <translation>The distance moved, or the coordinates of the moved figure, are out of the allowed range; the figure was not moved.</translation>
    </message>
    <message>
        <source>圆的半径太大，超出了允许的范围，没有画圆。</source>
        <translation>The radius of the circle is too large for the allowed range; the circle was not drawn.</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>图形的顶点已达 10000 个，不能再添加。</source>
        <translation>The figure already has 10000 vertices; no more can be added.</translation>
    </message>
    <message>
        <source>控制点已达 10000 个，不能再添加。</source>
        <translation>There are already 10000 control points; no more can be added.</translation>
    </message>
    <message>
        <source>输入的不是一个数，请重新输入。</source>
        <translation>That is not a number. Please enter it again.</translation>
    </message>
    <message>
        <source>请输入 -32768 到 32767 之间的数。</source>
        <translation>Please enter a number from -32768 to 32767.</translation>
    </message>
    <message>
        <source>输入的数值太大，超出了允许的范围。</source>
        <translation>The number entered is too large for the allowed range.</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>文件还未保存，要现在保存吗？</source>
        <translation>The file has not been saved. Save it now?</translation>
    </message>
    <message>
        <source>文件保存</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>感谢使用我的墨砚程序</source>
        <translation>Thank you for using my Moyan program</translation>
    </message>
    <message>
        <source>图形没有保存：%1</source>
        <translation>The picture was not saved: %1</translation>
    </message>
    <message>
        <source>图形没有保存，程序没有退出：%1</source>
        <translation>The picture was not saved, so the program did not exit: %1</translation>
    </message>
    <message>
        <source>墨砚绘图 (*.moyan)|*.moyan</source>
        <translation>Moyan drawing (*.moyan)|*.moyan</translation>
    </message>
    <message>
        <source>墨砚绘图或 DXF 图形 (*.moyan *.dxf)|*.moyan *.dxf|墨砚绘图 (*.moyan)|*.moyan|DXF 图形 (*.dxf)|*.dxf</source>
        <translation>Moyan drawing or DXF drawing (*.moyan *.dxf)|*.moyan *.dxf|Moyan drawing (*.moyan)|*.moyan|DXF drawing (*.dxf)|*.dxf</translation>
    </message>
    <message>
        <source>(*.bmp)|*.bmp|墨砚绘图 (*.moyan)|*.moyan</source>
        <translation>(*.bmp)|*.bmp|Moyan drawing (*.moyan)|*.moyan</translation>
    </message>
    <message>
        <source>绘图没有保存：%1</source>
        <translation>The drawing was not saved: %1</translation>
    </message>
    <message>
        <source>不能打开绘图“%1”：%2</source>
        <translation>Cannot open the drawing “%1”: %2</translation>
    </message>
</context>
<context>
    <name>Survey</name>
    <message>
        <source>请先输入多边形的数据文件</source>
        <translation>Please open the data file of the polygon first.</translation>
    </message>
    <message>
        <source>原来的图形保持不变。</source>
        <translation>The figure was left unchanged.</translation>
    </message>
    <message>
        <source>请输入离散点的坐标</source>
        <translation>Please open the file of the scattered points’ coordinates.</translation>
    </message>
    <message>
        <source>结点高程已经计算完成，请保存数据</source>
        <translation>The node heights have been computed. Please save the data.</translation>
    </message>
    <message>
        <source>没有计算结点高程。</source>
        <translation>The node heights were not computed.</translation>
    </message>
    <message>
        <source>有结点的高程超出了单精度数的范围（离散点离网格太远，或高程太大），数据没有保存。</source>
        <translation>The height of a node is beyond the single-precision range (the scattered points are too far from the grid, or their heights are too large); the data was not saved.</translation>
    </message>
    <message>
        <source>无法写入文件“%1”，结点高程没有保存。</source>
        <translation>Cannot write the file “%1”; the node heights were not saved.</translation>
    </message>
    <message>
        <source>无法打开文件“%1”：%2</source>
        <translation>Cannot open the file “%1”: %2</translation>
    </message>
    <message>
        <source>文件不存在。</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>这不是一个普通文件（可能是文件夹或设备）。</source>
        <translation>This is not a regular file (it may be a folder or a device).</translation>
    </message>
    <message>
        <source>文件太大（超过 64 MB），不是本程序的数据文件。</source>
        <translation>The file is too large (more than 64 MB) to be a data file of this program.</translation>
    </message>
    <message>
        <source>没有读取这个文件的权限。</source>
        <translation>You have no permission to read this file.</translation>
    </message>
    <message>
        <source>读取文件时出错。</source>
        <translation>An error occurred while reading the file.</translation>
    </message>
    <message>
        <source>数据文件是空的，没有任何数据。</source>
        <translation>The data file is empty; it holds no data.</translation>
    </message>
    <message>
        <source>数据文件不完整：第 %1 行之后缺少第 %2 项数据。</source>
        <translation>The data file is incomplete: item %2 is missing after line %1.</translation>
    </message>
    <message>
        <source>数据文件的第 %1 项（第 %2 行）</source>
        <translation>Item %1 of the data file (line %2)</translation>
    </message>
    <message>
        <source>数据文件的第 %1 项（第 %2 行）是空的：两个逗号之间没有数。</source>
        <translation>Item %1 of the data file (line %2) is empty: there is no number between two commas.</translation>
    </message>
    <message>
        <source>数据文件的第 %1 项（第 %2 行）“%3”不是一个数。</source>
        <translation>Item %1 of the data file (line %2), “%3”, is not a number.</translation>
    </message>
    <message>
        <source>数据文件的第 %1 项（第 %2 行）“%3”超出了单精度数的范围。</source>
        <translation>Item %1 of the data file (line %2), “%3”, is beyond the single-precision range.</translation>
    </message>
    <message>
        <source>数据文件的第 %1 项（第 %2 行）“%3”是个数，应为 1 到 %4 之间的整数。</source>
        <translation>Item %1 of the data file (line %2), “%3”, is a count and must be a whole number from 1 to %4.</translation>
    </message>
</context>
<context>
    <name>Transform</name>
    <message>
        <source>等比例缩小或放大请输入1<byte value="xd"/>
非等比例缩小放大请输入2<byte value="xd"/>
旋转请输入3</source>
        <translation>To scale uniformly, enter 1<byte value="xd"/>
To scale X and Y separately, enter 2<byte value="xd"/>
To rotate, enter 3</translation>
    </message>
    <message>
        <source>请输入缩小或是放大的倍数</source>
        <translation>Enter the scale factor</translation>
    </message>
    <message>
        <source>请输入X变化倍数</source>
        <translation>Enter the X scale factor</translation>
    </message>
    <message>
        <source>请输入Y变化倍数</source>
        <translation>Enter the Y scale factor</translation>
    </message>
    <message>
        <source>请输入旋转的角度<byte value="xd"/>
逆时针输入正值<byte value="xd"/>
顺时针输入负值</source>
        <translation>Enter the rotation angle (degrees)<byte value="xd"/>
Counter-clockwise: positive<byte value="xd"/>
Clockwise: negative</translation>
    </message>
    <message>
        <source>请输入旋转中心的X坐标</source>
        <translation>Enter the X coordinate of the rotation centre (mm)</translation>
    </message>
    <message>
        <source>请输入旋转中心的y坐标</source>
        <translation>Enter the Y coordinate of the rotation centre (mm)</translation>
    </message>
    <message>
        <source>请输入阵列间隔的角度</source>
        <translation>Enter the angle between array copies (degrees)</translation>
    </message>
    <message>
        <source>是否是圆周阵列</source>
        <translation>Fill the full circle?</translation>
    </message>
    <message>
        <source>环型阵列</source>
        <translation>Circular Array</translation>
    </message>
    <message>
        <source>请输入阵列的个数</source>
        <translation>Enter the number of array copies</translation>
    </message>
    <message>
        <source>阵列间隔的角度取整后为 0，无法算出圆周阵列的个数，没有绘制任何图形。</source>
        <translation>The angle between array copies rounds to 0, so the number of copies around the circle cannot be worked out; nothing was drawn.</translation>
    </message>
    <message>
        <source>请输入比例的大小</source>
        <translation>Enter the scale factor of each step</translation>
    </message>
    <message>
        <source>请输入比例阵列的次数</source>
        <translation>Enter the number of scale array steps</translation>
    </message>
    <message>
        <source>正在缩放图形……</source>
        <translation>Scaling the figure…</translation>
    </message>
    <message>
        <source>正在旋转图形……</source>
        <translation>Rotating the figure…</translation>
    </message>
    <message>
        <source>正在绘制环型阵列……</source>
        <translation>Drawing the circular array…</translation>
    </message>
    <message>
        <source>正在绘制比例阵列……</source>
        <translation>Drawing the scale array…</translation>
    </message>
    <message>
        <source>变换后图形的坐标超出了允许的范围，图形没有改变。</source>
        <translation>The transformed figure would have coordinates out of the allowed range; the figure was not changed.</translation>
    </message>
</context>
</TS>
