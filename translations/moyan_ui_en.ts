<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CommandLine</name>
    <message>
        <source>用法：moyan [选项] [绘图文件]</source>
        <translation>Usage: moyan [options] [drawing file]</translation>
    </message>
    <message>
        <source>墨砚画板：绘制与编辑平面几何图形的教学绘图程序。</source>
        <translation>Moyan Drawing Board: a teaching program for drawing and editing plane geometric figures.</translation>
    </message>
    <message>
        <source>选项：</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>显示本帮助并退出。</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>显示版本并退出。</source>
        <translation>Show the version and exit.</translation>
    </message>
    <message>
        <source>跳过开始窗口与封面，直接打开主窗口。</source>
        <translation>Skip the start window and the splash; open the main window at once.</translation>
    </message>
    <message>
        <source>界面语言：zh 为中文，en 为英文（优先于设置与系统语言）。</source>
        <translation>Interface language: zh for Chinese, en for English (before the setting and the system language).</translation>
    </message>
    <message>
        <source>未知的选项：</source>
        <translation>Unknown option: </translation>
    </message>
    <message>
        <source>多余的参数：</source>
        <translation>Unexpected argument: </translation>
    </message>
    <message>
        <source>这个选项不带值：</source>
        <translation>This option takes no value: </translation>
    </message>
    <message>
        <source>这个选项缺少值：</source>
        <translation>This option needs a value: </translation>
    </message>
    <message>
        <source>这个选项的值要用空格与它隔开：</source>
        <translation>Separate this option from its value with a space: </translation>
    </message>
    <message>
        <source>界面语言只能是 zh 或 en：</source>
        <translation>The interface language can only be zh or en: </translation>
    </message>
    <message>
        <source>许可证：GPL-3.0-or-later（GNU 通用公共许可证第 3 版或任何更新的版本）&lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;</source>
        <translation>License: GPL-3.0-or-later (GNU General Public License, version 3 or any later version) &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;</translation>
    </message>
    <message>
        <source>这是自由软件：您可以自由地修改和再发布它。在法律允许的范围内，本软件不提供任何担保。</source>
        <translation>This is free software: you are free to change and redistribute it. There is NO WARRANTY, to the extent permitted by law.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>无法连接到图形显示（DISPLAY 未设置）</source>
        <translation>Cannot connect to a graphical display (DISPLAY is not set)</translation>
    </message>
    <message>
        <source>无法连接到图形显示（DISPLAY=%1）</source>
        <translation>Cannot connect to a graphical display (DISPLAY=%1)</translation>
    </message>
    <message>
        <source>无法连接到图形显示（WAYLAND_DISPLAY=%1）</source>
        <translation>Cannot connect to a graphical display (WAYLAND_DISPLAY=%1)</translation>
    </message>
    <message>
        <source>无法连接到图形显示（WAYLAND_DISPLAY 未设置）</source>
        <translation>Cannot connect to a graphical display (WAYLAND_DISPLAY is not set)</translation>
    </message>
    <message>
        <source>没有这个图形平台：%1</source>
        <translation>No such graphics platform: %1</translation>
    </message>
    <message>
        <source>环境变量 QT_QPA_PLATFORM 指定的图形平台不存在：%1</source>
        <translation>The graphics platform named by QT_QPA_PLATFORM does not exist: %1</translation>
    </message>
    <message>
        <source>（可用的有：%1）</source>
        <translation> (available: %1)</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>图形没有导出：</source>
        <translation>The picture was not exported: </translation>
    </message>
    <message>
        <source>这幅图形的绘图操作太多，没有全部记下，只能按原大小导出 PNG 图片。</source>
        <translation>This picture has too many drawing steps to have kept them all; it can only be exported as a PNG image at its own size.</translation>
    </message>
    <message>
        <source>PNG 图片放大几倍？请输入 1、2 或 4：</source>
        <translation>Enlarge the PNG image how many times? Enter 1, 2 or 4:</translation>
    </message>
    <message>
        <source>放大倍数只能是 1、2 或 4，图片没有导出。</source>
        <translation>The enlargement can only be 1, 2 or 4; the image was not exported.</translation>
    </message>
    <message>
        <source>正在导出 SVG 图形…</source>
        <translation>Exporting the SVG picture…</translation>
    </message>
    <message>
        <source>正在导出 PDF 文件…</source>
        <translation>Exporting the PDF file…</translation>
    </message>
    <message>
        <source>正在导出 PNG 图片…</source>
        <translation>Exporting the PNG image…</translation>
    </message>
    <message>
        <source>正在导出 DXF 图形…</source>
        <translation>Exporting the DXF drawing…</translation>
    </message>
    <message>
        <source>墨砚画板图形</source>
        <translation>Moyan Drawing Board picture</translation>
    </message>
    <message>
        <source>墨砚画板</source>
        <translation>Moyan Drawing Board</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>精确输入坐标:X(mm),Y(mm)</source>
        <translation>Typed point: X(mm), Y(mm)</translation>
    </message>
    <message>
        <source>当前坐标：X(mm),Y(mm)</source>
        <translation>Cursor: X(mm), Y(mm)</translation>
    </message>
    <message>
        <source> 开窗显示</source>
        <translation> Display window</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>运算及文件操作</source>
        <translation>Calculation and files</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>显示窗口位置</source>
        <translation>Show window</translation>
    </message>
    <message>
        <source>开窗</source>
        <translation>Clip</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>Canvas colour</translation>
    </message>
    <message>
        <source>前景颜色</source>
        <translation>Pen colour</translation>
    </message>
    <message>
        <source>结点高程</source>
        <translation>Node heights</translation>
    </message>
    <message>
        <source>保存图形</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>点 </source>
        <translation>Point </translation>
    </message>
    <message>
        <source>直线 </source>
        <translation>Line </translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rect</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Poly</translation>
    </message>
    <message>
        <source>五点画线</source>
        <translation>5-pt curve</translation>
    </message>
    <message>
        <source>B曲线</source>
        <translation>Bézier</translation>
    </message>
    <message>
        <source>样条曲线</source>
        <translation>Spline</translation>
    </message>
    <message>
        <source>图形闭合</source>
        <translation>Close figure</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Hatch</translation>
    </message>
    <message>
        <source>图形变化</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>比例阵列</source>
        <translation>Scale array</translation>
    </message>
    <message>
        <source>环型阵列</source>
        <translation>Ring array</translation>
    </message>
    <message>
        <source>单行文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>绘图“%1”已经不存在，已从最近打开的绘图中移除。</source>
        <translation>The drawing “%1” no longer exists; it has been taken off the recent drawings.</translation>
    </message>
    <message>
        <source>适合页面</source>
        <translation>Fit to page</translation>
    </message>
    <message>
        <source>下次启动墨砚画板时，界面将使用%1。</source>
        <translation>Moyan Drawing Board will be in %1 from its next start.</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>Intro</name>
    <message>
        <source>我的墨砚画板</source>
        <translation>My Moyan Drawing Board</translation>
    </message>
    <message>
        <source>版本 %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>绘卷功课</source>
        <translation>Drawing Lessons</translation>
    </message>
    <message>
        <source>言力所能及之言，做力所难及之事，思力所不及之思</source>
        <translation>Say what you can say, do what is hard to do, think what is beyond your thought</translation>
    </message>
    <message>
        <source>关于 %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>    通过本程序可以绘制一些精美的几何图案，请在使用后提出宝贵的建议。</source>
        <translation>    With this program you can draw fine geometric patterns. Please send us your suggestions after using it.</translation>
    </message>
    <message>
        <source>本程序由墨砚工作室编写，使用 C++ 与 Qt 开发，在 Linux 上构建并测试。</source>
        <translation>Written by the Moyan Studio in C++ with Qt, built and tested on Linux.</translation>
    </message>
    <message>
        <source>联系方式：墨砚工作室，请在程序的项目页面留言。</source>
        <translation>Contact: the Moyan Studio; please leave a message on the project page.</translation>
    </message>
    <message>
        <source>欢迎来信交流绘图与几何的心得。</source>
        <translation>Letters about drawing and geometry are welcome.</translation>
    </message>
    <message>
        <source>祝您使用愉快！</source>
        <translation>Enjoy the program!</translation>
    </message>
    <message>
        <source>墨砚工作室</source>
        <translation>The Moyan Studio</translation>
    </message>
    <message>
        <source>%1 年 %2 月</source>
        <translation>%2/%1</translation>
    </message>
    <message>
        <source>程序设计：墨砚工作室</source>
        <translation>Program: the Moyan Studio</translation>
    </message>
    <message>
        <source>界面设计：墨砚工作室</source>
        <translation>Interface: the Moyan Studio</translation>
    </message>
    <message>
        <source>几何算法：墨砚工作室</source>
        <translation>Geometry: the Moyan Studio</translation>
    </message>
    <message>
        <source>测试：墨砚工作室</source>
        <translation>Testing: the Moyan Studio</translation>
    </message>
    <message>
        <source>感谢每一位提出建议的用户</source>
        <translation>Thanks to every user who made a suggestion</translation>
    </message>
    <message>
        <source>基于 C++20 与 Qt 6</source>
        <translation>Built on C++20 and Qt 6</translation>
    </message>
    <message>
        <source>在 Linux 上构建并测试</source>
        <translation>Built and tested on Linux</translation>
    </message>
    <message>
        <source>© 墨砚工作室</source>
        <translation>© the Moyan Studio</translation>
    </message>
    <message>
        <source>系统信息(&amp;S)...</source>
        <translation>&amp;System Info...</translation>
    </message>
    <message>
        <source>此时系统信息不可用</source>
        <translation>System information is not available at this time</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>文件</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>导出为 SVG…</source>
        <translation>Export as S&amp;VG…</translation>
    </message>
    <message>
        <source>导出为 PDF…</source>
        <translation>Export as P&amp;DF…</translation>
    </message>
    <message>
        <source>导出为 PNG…</source>
        <translation>Export as P&amp;NG…</translation>
    </message>
    <message>
        <source>导出为 DXF…</source>
        <translation>Export as DX&amp;F…</translation>
    </message>
    <message>
        <source>打开绘图…</source>
        <translation>&amp;Open drawing…</translation>
    </message>
    <message>
        <source>保存绘图</source>
        <translation>Save dra&amp;wing</translation>
    </message>
    <message>
        <source>绘图另存为…</source>
        <translation>Save drawing &amp;as…</translation>
    </message>
    <message>
        <source>最近打开的绘图</source>
        <translation>&amp;Recent drawings</translation>
    </message>
    <message>
        <source>（无）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>打印…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>&amp;Appearance</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>&amp;Background colour</translation>
    </message>
    <message>
        <source>前景颜色</source>
        <translation>&amp;Foreground colour</translation>
    </message>
    <message>
        <source>线条宽度</source>
        <translation>Line &amp;width</translation>
    </message>
    <message>
        <source>点的样式</source>
        <translation>&amp;Point style</translation>
    </message>
    <message>
        <source>线条样式</source>
        <translation>Line &amp;style</translation>
    </message>
    <message>
        <source>绘图</source>
        <translation>&amp;Draw</translation>
    </message>
    <message>
        <source>点</source>
        <translation>&amp;Point</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>&amp;Line</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>&amp;Circle</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>&amp;Rectangle</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>单行文字</source>
        <translation>&amp;Single-line text</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>C&amp;urve</translation>
    </message>
    <message>
        <source>三次贝塞尔曲线</source>
        <translation>Cubic &amp;Bézier curve</translation>
    </message>
    <message>
        <source>五点画线</source>
        <translation>&amp;Five-point curve</translation>
    </message>
    <message>
        <source>样条曲线</source>
        <translation>&amp;Spline curve</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>多边行闭合</source>
        <translation>&amp;Close polygon</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>&amp;Hatch</translation>
    </message>
    <message>
        <source>图形变化</source>
        <translation>&amp;Scale figure</translation>
    </message>
    <message>
        <source>等比例变化</source>
        <translation>&amp;Uniform scaling</translation>
    </message>
    <message>
        <source>非等比例变化</source>
        <translation>&amp;Non-uniform scaling</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>&amp;Rotate</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>&amp;Move</translation>
    </message>
    <message>
        <source>带基点移动</source>
        <translation>With &amp;base point</translation>
    </message>
    <message>
        <source>不带基点移动</source>
        <translation>&amp;Without base point</translation>
    </message>
    <message>
        <source>阵列</source>
        <translation>&amp;Array</translation>
    </message>
    <message>
        <source>环型阵列</source>
        <translation>&amp;Circular array</translation>
    </message>
    <message>
        <source>比例阵列</source>
        <translation>&amp;Scaling array</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Re&amp;do</translation>
    </message>
    <message>
        <source>运算</source>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <source>节点高程</source>
        <translation>&amp;Node elevations</translation>
    </message>
    <message>
        <source>距离插值</source>
        <translation>&amp;Distance interpolation</translation>
    </message>
    <message>
        <source>线型插值</source>
        <translation>&amp;Linear interpolation</translation>
    </message>
    <message>
        <source>曲面插值</source>
        <translation>&amp;Surface interpolation</translation>
    </message>
    <message>
        <source>最小二乘插值</source>
        <translation>Least s&amp;quares interpolation</translation>
    </message>
    <message>
        <source>矩阵系列</source>
        <translation>&amp;Matrices</translation>
    </message>
    <message>
        <source>和</source>
        <translation>&amp;Sum</translation>
    </message>
    <message>
        <source>转置</source>
        <translation>&amp;Transpose</translation>
    </message>
    <message>
        <source>相乘</source>
        <translation>M&amp;ultiply</translation>
    </message>
    <message>
        <source>求逆</source>
        <translation>&amp;Invert</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>&amp;1:1</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>&amp;Fit all</translation>
    </message>
    <message>
        <source>网格与坐标轴</source>
        <translation>&amp;Grid and axes</translation>
    </message>
    <message>
        <source>捕捉</source>
        <translation>&amp;Snap</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>&amp;Language</translation>
    </message>
</context>
<context>
    <name>Moyan</name>
    <message>
        <source>墨砚画板</source>
        <translation>Moyan Drawing Board</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Recover</translation>
    </message>
    <message>
        <source>不恢复</source>
        <translation>Don&apos;t recover</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don&apos;t save</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>上次的绘图没有正常保存，要恢复吗？</source>
        <translation>The last drawing was not saved properly. Recover it?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>线条宽度</source>
        <translation>Line width</translation>
    </message>
    <message>
        <source>点的样式</source>
        <translation>Point style</translation>
    </message>
    <message>
        <source>线条样式</source>
        <translation>Line style</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
</context>
</TS>
