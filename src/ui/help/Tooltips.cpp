// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help/Tooltips.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QList>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

namespace moyan {

namespace {

// The prompts whose words are fixed (截距增量d, 确定 for the mouse) are explained here, in the
// user's terms.
constexpr Tooltip kTooltips[] = {
    // Buttons: typed coordinates and the display window.
    {"input", QT_TRANSLATE_NOOP(
                  "Tooltips",
                  "把上面两个框中的 X、Y（毫米）作为一个点交给当前工具（在 Y 框中按回车也一样）")},
    {"load", QT_TRANSLATE_NOOP("Tooltips",
                               "定义开窗用的显示窗口：选“确定”用鼠标点两个角，选“取消”依次输入左上"
                               "角 X、Y 和右下角 X、Y（毫米，取整）")},
    {"open",
     QT_TRANSLATE_NOOP("Tooltips",
                       "开窗显示：把当前图形裁剪到显示窗口之内，擦去窗口外的部分和窗口的边框")},
    // Appearance.
    {"pbc", QT_TRANSLATE_NOOP(
                "Tooltips",
                "选择背景颜色：在颜色对话框中选色，画布随即清为这个颜色（画好的图形会被擦掉）")},
    {"plc", QT_TRANSLATE_NOOP(
                "Tooltips", "选择前景颜色：在颜色对话框中选色，之后画的点、线和文字都用这个颜色")},
    // Computing and files.
    {"hight", QT_TRANSLATE_NOOP("Tooltips",
                                "结点高程：画 10×10 的结点网格，打开离散点文件（个数，再每点 "
                                "x,y,z，毫米），按距离加权算出结点高程并保存到文本文件")},
    {"save",
     QT_TRANSLATE_NOOP("Tooltips", "把画布保存为 BMP 位图，询问文件名；保存后退出时不再询问")},
    {"clean", QT_TRANSLATE_NOOP("Tooltips", "清除画布，清空图形和控制点；之后要重新选择工具")},
    {"help", QT_TRANSLATE_NOOP("Tooltips", "显示“关于”窗口：程序的名称、版本和说明")},
    {"exit", QT_TRANSLATE_NOOP("Tooltips", "退出程序；图形未保存时先问是否保存（Ctrl+Q）")},
    // Tools.
    {"pointinput", QT_TRANSLATE_NOOP("Tooltips",
                                     "点工具：在画布上单击或输入坐标（毫米）放置控制点，供 "
                                     "B曲线和五点画线使用；开始新的控制点列表")},
    {"cut", QT_TRANSLATE_NOOP(
                "Tooltips",
                "直线工具：依次单击或输入各顶点（毫米）画折线，开始一个新图形；用“图形闭合”结束")},
    {"cmdyuan",
     QT_TRANSLATE_NOOP("Tooltips",
                       "圆工具：在圆心按下鼠标，拖到圆上松开；或输入圆心，再输入圆上一点（毫米）")},
    {"cmdjx", QT_TRANSLATE_NOOP(
                  "Tooltips",
                  "矩形工具：从一角拖到对角；或输入一个角，再输入对角（毫米）；矩形成为当前图形")},
    {"polygon",
     QT_TRANSLATE_NOOP(
         "Tooltips",
         "从文本文件读入多边形（顶点数，再每个顶点 x,y，毫米），替换当前图形并画成闭合图形")},
    {"ph", QT_TRANSLATE_NOOP(
               "Tooltips",
               "五点画线：经过所有控制点画一条光滑曲线（Akima 五点法），点要按 X 方向依次输入")},
    {"curve",
     QT_TRANSLATE_NOOP("Tooltips",
                       "B曲线：用控制点画三次贝塞尔曲线链（至少 3 个点），控制点的标记被擦去")},
    {"cmdytqx", QT_TRANSLATE_NOOP("Tooltips", "样条曲线：这个功能还在开发，只显示一条提示")},
    // Modify.
    {"close", QT_TRANSLATE_NOOP("Tooltips",
                                "图形闭合：从最后一个顶点画线回到第一个顶点，结束当前的绘图步骤")},
    {"fillin", QT_TRANSLATE_NOOP("Tooltips",
                                 "填充晕线：询问截距增量 d（相邻晕线在 Y "
                                 "方向上的间距，毫米）和晕线的角度（度），用平行线填充当前图形")},
    {"change", QT_TRANSLATE_NOOP("Tooltips",
                                 "图形变化：输入 1 等比例缩放、2 按 X/Y 分别缩放（倍数），或 3 "
                                 "旋转（角度，度，逆时针为正；中心 X、Y，毫米）")},
    {"yidong", QT_TRANSLATE_NOOP("Tooltips",
                                 "移动工具：先问是否带基点移动（是：擦去原图；否：保留原图），之后"
                                 "单击或输入的点成为图形顶点的平均位置")},
    {"Command2",
     QT_TRANSLATE_NOOP("Tooltips",
                       "比例阵列：询问比例（倍数）和次数，画出依次按这个比例缩放的套叠图形")},
    {"Command1", QT_TRANSLATE_NOOP("Tooltips",
                                   "环型阵列：询问间隔角度（度）、旋转中心 "
                                   "X、Y（毫米），以及是否绕满一周或阵列的个数，画出旋转的复本")},
    {"weizhi",
     QT_TRANSLATE_NOOP("Tooltips",
                       "单行文字：在画布上单击定位，在“文字”窗口中输入文字、选字体，按“确定”写上")},

    // 文件
    {"fiel", QT_TRANSLATE_NOOP("Tooltips", "保存与导出图形、打开与保存绘图、打印、退出")},
    {"baoc", QT_TRANSLATE_NOOP("Tooltips", "把画布保存为 BMP 位图，询问文件名（不记为已保存）")},
    {"tuic", QT_TRANSLATE_NOOP("Tooltips", "退出程序；图形未保存时先问是否保存（Ctrl+Q）")},
    {"dcsvg", QT_TRANSLATE_NOOP("Tooltips", "把图形导出为 SVG 矢量图，以毫米为单位，询问文件名")},
    {"dcpdf", QT_TRANSLATE_NOOP("Tooltips", "把图形导出为 PDF 文件，按实际的毫米尺寸，询问文件名")},
    {"dcpng",
     QT_TRANSLATE_NOOP("Tooltips", "把图形导出为 PNG 图片，询问放大倍数（1、2 或 4）和文件名")},
    {"dcdxf", QT_TRANSLATE_NOOP("Tooltips",
                                "把图形导出为 DXF 图形（毫米），可以用 CAD 程序打开，询问文件名")},
    {"dkht",
     QT_TRANSLATE_NOOP("Tooltips", "打开墨砚绘图（.moyan）或 DXF 图形，询问文件名（Ctrl+O）")},
    {"bcht", QT_TRANSLATE_NOOP("Tooltips",
                               "把绘图保存到它的 .moyan 文件，还没有文件时询问文件名（Ctrl+S）")},
    {"htlcw",
     QT_TRANSLATE_NOOP("Tooltips", "把绘图保存为一个新的 .moyan 文件，询问文件名（Ctrl+Shift+S）")},
    {"zjdk", QT_TRANSLATE_NOOP("Tooltips", "再次打开最近打开或保存过的绘图")},
    {"zjdkw", QT_TRANSLATE_NOOP("Tooltips", "还没有打开或保存过绘图")},
    {"dayin",
     QT_TRANSLATE_NOOP("Tooltips", "打印图形：先显示打印预览，可选实际大小或适合页面（Ctrl+P）")},
    // 外观
    {"waiguan", QT_TRANSLATE_NOOP("Tooltips", "颜色、线条宽度、点的样式和线条样式")},
    {"bjys", QT_TRANSLATE_NOOP(
                 "Tooltips",
                 "选择背景颜色：在颜色对话框中选色，画布随即清为这个颜色（画好的图形会被擦掉）")},
    {"xtys", QT_TRANSLATE_NOOP(
                 "Tooltips", "选择前景颜色：在颜色对话框中选色，之后画的点、线和文字都用这个颜色")},
    {"xtkd", QT_TRANSLATE_NOOP("Tooltips", "线条宽度：用滚动条选 1 到 10 像素，按“确定”生效")},
    {"pstyle",
     QT_TRANSLATE_NOOP("Tooltips",
                       "点的样式：十字、小圆（半径 1 毫米）、圆中十字或默认的点，单击即生效")},
    {"xtyssss", QT_TRANSLATE_NOOP("Tooltips", "线条样式：实线、虚线、点线、点划线等，单击即生效")},
    // 绘图
    {"hutu", QT_TRANSLATE_NOOP("Tooltips", "绘图工具：点、直线、圆、矩形、文字和曲线")},
    {"dian",
     QT_TRANSLATE_NOOP(
         "Tooltips",
         "点工具：在画布上单击或输入坐标（毫米）放置控制点，供曲线使用；开始新的控制点列表")},
    {"zhixian",
     QT_TRANSLATE_NOOP("Tooltips", "直线工具：依次单击或输入各顶点（毫米）画折线，开始一个新图形")},
    {"yuan",
     QT_TRANSLATE_NOOP("Tooltips",
                       "圆工具：在圆心按下鼠标，拖到圆上松开；或输入圆心，再输入圆上一点（毫米）")},
    {"jjxx",
     QT_TRANSLATE_NOOP("Tooltips", "矩形工具：从一角拖到对角；或输入一个角，再输入对角（毫米）")},
    {"wenzhii", QT_TRANSLATE_NOOP("Tooltips", "在画布上写文字")},
    {"dxwz",
     QT_TRANSLATE_NOOP("Tooltips",
                       "单行文字：在画布上单击定位，在“文字”窗口中输入文字、选字体，按“确定”写上")},
    {"quxian", QT_TRANSLATE_NOOP("Tooltips", "经过或靠近用点工具输入的控制点画曲线")},
    {"bzer",
     QT_TRANSLATE_NOOP("Tooltips", "三次贝塞尔曲线：用控制点画贝塞尔曲线链（至少 3 个点）")},
    {"wdhx",
     QT_TRANSLATE_NOOP("Tooltips", "五点画线：经过所有控制点画一条光滑曲线（Akima 五点法）")},
    {"ytqx", QT_TRANSLATE_NOOP("Tooltips", "样条曲线：这个功能还在开发，暂不可用")},
    // 修改
    {"xiugai",
     QT_TRANSLATE_NOOP("Tooltips", "闭合、填充、缩放、旋转、移动和阵列当前图形，撤销与重做")},
    {"dbxbh", QT_TRANSLATE_NOOP(
                  "Tooltips", "多边形闭合：从最后一个顶点画线回到第一个顶点，结束当前的绘图步骤")},
    {"tianchong",
     QT_TRANSLATE_NOOP(
         "Tooltips",
         "填充晕线：询问截距增量 d（相邻晕线在 Y 方向上的间距，毫米）和晕线的角度（度）")},
    {"txbh", QT_TRANSLATE_NOOP("Tooltips", "缩放当前图形")},
    {"dbibianh",
     QT_TRANSLATE_NOOP(
         "Tooltips", "等比例变化：询问倍数，以顶点的平均位置为中心放大（大于 1）或缩小（小于 1）")},
    {"fdblbh",
     QT_TRANSLATE_NOOP(
         "Tooltips",
         "非等比例变化：分别询问 X 和 Y 方向的倍数，以顶点的平均位置为中心缩放，原图保留")},
    {"xuazhuann",
     QT_TRANSLATE_NOOP("Tooltips",
                       "旋转：询问角度（度，逆时针为正，顺时针为负）和旋转中心的 X、Y（毫米）")},
    {"yidongasa", QT_TRANSLATE_NOOP("Tooltips", "移动当前图形")},
    {"daijiyid",
     QT_TRANSLATE_NOOP("Tooltips",
                       "带基点移动：单击或输入的点成为图形顶点的平均位置，原处的图形被擦去")},
    {"bdaijiud",
     QT_TRANSLATE_NOOP("Tooltips",
                       "不带基点移动：单击或输入的点成为图形顶点的平均位置，原处的图形保留")},
    {"zlieee", QT_TRANSLATE_NOOP("Tooltips", "把当前图形重复画成阵列")},
    {"hxzlie",
     QT_TRANSLATE_NOOP(
         "Tooltips",
         "环型阵列：询问间隔角度（度）、旋转中心 X、Y（毫米），以及是否绕满一周或阵列的个数")},
    {"bilizl",
     QT_TRANSLATE_NOOP("Tooltips", "比例阵列：询问比例（倍数）和次数，画出依次缩放的套叠图形")},
    {"chexiao", QT_TRANSLATE_NOOP("Tooltips", "撤销上一步操作（Ctrl+Z）")},
    {"chongzuo", QT_TRANSLATE_NOOP("Tooltips", "重做刚撤销的操作（Ctrl+Y）")},
    // 运算
    {"cal", QT_TRANSLATE_NOOP("Tooltips", "结点高程的计算和矩阵运算")},
    {"jdgc", QT_TRANSLATE_NOOP("Tooltips", "由离散的测量点计算网格结点的高程")},
    {"jlcz", QT_TRANSLATE_NOOP("Tooltips",
                               "距离插值：打开离散点文件（个数，再每点 "
                               "x,y,z，毫米），按距离平方的倒数加权算出 10×10 结点的高程并保存")},
    {"xxcz", QT_TRANSLATE_NOOP("Tooltips", "线型插值：暂不可用")},
    {"qmcz", QT_TRANSLATE_NOOP("Tooltips", "曲面插值：暂不可用")},
    {"zxeccz", QT_TRANSLATE_NOOP("Tooltips", "最小二乘插值：暂不可用")},
    {"juz", QT_TRANSLATE_NOOP("Tooltips", "矩阵运算：暂不可用")},
    {"he", QT_TRANSLATE_NOOP("Tooltips", "两个矩阵的和：暂不可用")},
    {"zhzhi", QT_TRANSLATE_NOOP("Tooltips", "矩阵的转置：暂不可用")},
    {"xchen", QT_TRANSLATE_NOOP("Tooltips", "两个矩阵相乘：暂不可用")},
    {"qiuni", QT_TRANSLATE_NOOP("Tooltips", "矩阵的逆：暂不可用")},
    // 帮助
    {"bangz", QT_TRANSLATE_NOOP("Tooltips", "关于本程序和使用手册")},
    {"gyu", QT_TRANSLATE_NOOP("Tooltips", "显示“关于”窗口：程序的名称、版本和说明")},
    {"bbbzzz", QT_TRANSLATE_NOOP("Tooltips", "暂不可用；请用“使用手册”（F1）")},
    {"shouce", QT_TRANSLATE_NOOP("Tooltips",
                                 "打开使用手册：每个工具和命令、输入规则、文件格式和快捷键（F1）")},
    // 视图
    {"shitu", QT_TRANSLATE_NOOP("Tooltips", "缩放和平移画布的显示、网格和捕捉；不改变图形")},
    {"fangda", QT_TRANSLATE_NOOP("Tooltips", "把显示放大一倍（Ctrl+=）")},
    {"suoxiao", QT_TRANSLATE_NOOP("Tooltips", "把显示缩小一半（Ctrl+-）")},
    {"yibiyi", QT_TRANSLATE_NOOP("Tooltips", "按实际大小显示，1 毫米约 3.78 像素（Ctrl+0）")},
    {"quantu", QT_TRANSLATE_NOOP("Tooltips", "缩放显示，使整幅图形都能看到")},
    {"wangge", QT_TRANSLATE_NOOP("Tooltips", "显示或隐藏毫米网格与坐标轴（只是显示，不画进图形）")},
    {"buzhuo",
     QT_TRANSLATE_NOOP("Tooltips", "打开或关闭捕捉：单击时吸附到附近的顶点、线端和网格点")},
    {"yuyan", QT_TRANSLATE_NOOP("Tooltips", "选择界面的语言；下次启动时生效")},
    {"yuyanzh", QT_TRANSLATE_NOOP("Tooltips", "界面用中文（下次启动时生效）")},
    {"yuyanen", QT_TRANSLATE_NOOP("Tooltips", "界面用英文（下次启动时生效）")},
};

// Only push buttons and actions are keyed by object name; several objects may share a name, so
// each name maps to a list and all of them get the same text. Objects of any other type, menus
// included, never get a tooltip here, even when their name is in the table.
void applyTo(QWidget& window) {
    // One walk over the window's objects and a look-up per tooltip, rather than two searches of
    // the whole window for each of the tooltips.
    QHash<QString, QList<QObject*>> named;
    // Menus are kept apart only so their tooltips can be switched on at the end.
    QList<QMenu*> menus;
    // findChildren searches recursively, so buttons inside frames and actions owned by menus or
    // toolbars are found as well as direct children.
    for (QObject* o : window.findChildren<QObject*>()) {
        // A QMenu is neither a QPushButton nor a QAction, so the two branches never both match one
        // object.
        if (qobject_cast<QPushButton*>(o) || qobject_cast<QAction*>(o))
            named[o->objectName()].append(o);
        else if (auto* menu = qobject_cast<QMenu*>(o))
            menus.append(menu);
    }
    // Table order decides nothing: each entry writes only to objects with its own name, so two
    // entries with different names never overwrite each other.
    for (const Tooltip& t : kTooltips) {
        // The table's names are plain ASCII, so reading them as Latin-1 gives the same QString as
        // the objectName set from a C string.
        const auto found = named.constFind(QString::fromLatin1(t.objectName));
        // A table entry whose control the window lacks is skipped without a warning, so the table
        // may list names the current window does not have.
        if (found == named.cend()) continue;
        // The text is translated on every call rather than once. That lets a re-run after a
        // language change pick up the newly installed translator. The context must stay "Tooltips"
        // to match the QT_TRANSLATE_NOOP marks in the table, or the source text is shown
        // untranslated.
        const QString text = QCoreApplication::translate("Tooltips", t.text);
        // For example, "save" and "baoc" name different controls with separate texts, but two
        // objects both named "exit" would both receive the "exit" text.
        for (QObject* o : *found) {
            // The map holds only buttons and actions, so whatever is not a button here is an
            // action and the static_cast cannot land on another type.
            if (auto* button = qobject_cast<QPushButton*>(o))
                button->setToolTip(text);
            else
                static_cast<QAction*>(o)->setToolTip(text);
        }
    }
    // QMenu hides its actions' tooltips unless told otherwise, so without this the menu-item texts
    // set above would never appear while hovering in a menu.
    for (QMenu* menu : menus) menu->setToolTipsVisible(true);
}

// Gives the tooltips again when they may have been lost or have changed language.
class TooltipKeeper : public QObject {
  public:
    // Parenting the keeper to the window makes the window own it and delete it with itself, which
    // is what keeps window_ from dangling.
    explicit TooltipKeeper(QWidget& window) : QObject(&window), window_(window) {
        // Filtering the window's own events is how the keeper hears about LanguageChange without
        // the window's class having to forward it.
        window.installEventFilter(this);
        // Only the menus that exist now are connected; a menu created later re-applies nothing
        // when it opens. Qt calls aboutToShow slots in connection order, so this re-apply runs
        // after any handler connected earlier. Items a menu rebuilds in such a handler therefore
        // already exist when the tooltips are set again.
        for (QMenu* menu : window.findChildren<QMenu*>())
            connect(menu, &QMenu::aboutToShow, this, [this] { applyTo(window_); });
    }

  protected:
    // The filter sees only the window's events, so it reacts to one LanguageChange per language
    // switch, not one per child widget.
    bool eventFilter(QObject* watched, QEvent* e) override {
        // Qt sends LanguageChange when a translator is installed or removed. The whole walk is
        // repeated so every button and action takes the new language's text.
        if (watched == &window_ && e->type() == QEvent::LanguageChange) applyTo(window_);
        // Returning false passes the event on, so the window's own handling of LanguageChange
        // still runs after the tooltips are redone.
        return false;
    }

  private:
    // A reference rather than a pointer: the keeper is never re-seated and lives exactly as long
    // as the window that owns it.
    QWidget& window_;
};

}  // namespace

// The span views the static array, so the name and text pointers stay valid for the whole run of
// the program.
std::span<const Tooltip> tooltipTable() { return kTooltips; }

void applyTooltips(QWidget& mainWindow) {
    // The tooltips are applied at once rather than waiting for the first language change or menu
    // opening.
    applyTo(mainWindow);
    // The bare new is owned by the window through the QObject parent. Each call adds another
    // keeper, so a second call doubles the re-applying on every menu opening and language change.
    new TooltipKeeper(mainWindow);
}

}  // namespace moyan
