// Builds the About window, keeps it on top unless a dialog is open, opens its links.
#include "Unit1.h"

#include "AboutSettings.h"
#include "EditorFonts.h"
#include "EditorResources.h"
#include "HelpWindow.h"
#include "LinkLabel.h"
#include "UrlOpener.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <QWindow>

namespace {

constexpr int kClientWidth = 533;
constexpr int kClientHeight = 166;

enum class Weight { Regular, Bold };

// Credit texts come from the build settings and may be longer than the
// designed width: such a label widens to its text, never narrows.
template <typename Label>
Label* creditLabel(QWidget* parent, const char* name, QRect geometry, const char* text,
                   Weight weight = Weight::Regular)
{
    auto* label = new Label(parent);
    label->setObjectName(QString::fromLatin1(name));
    if (weight == Weight::Bold) {
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
    }
    label->setText(QString::fromUtf8(text));
    label->setGeometry(geometry);
    const int needed = label->fontMetrics().horizontalAdvance(label->text());
    if (needed > geometry.width())
        label->resize(needed, geometry.height());
    return label;
}

} // namespace

TfrmAbout::TfrmAbout(editor::UrlOpener& urls, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      urls_(urls)
{
    namespace about = editor::about;
    editor::initEditorResources();
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("О программе"));
    setWindowIcon(QIcon(QStringLiteral(":/editor/briefcase.png")));
    setFont(editor::editorFont(editor::kDefaultPixelSize));
    setFixedSize(kClientWidth, kClientHeight);

    Label1 = creditLabel<QLabel>(this, "Label1", {8, 8, 518, 13},
                                 "Игра \"Тарвелла\" и редактор вопросов для игры разработаны для проведения "
                                 "предметных декад.");
    Label2 = creditLabel<QLabel>(this, "Label2", {8, 32, 95, 13}, about::kIdeaHeading);
    Label3 = creditLabel<QLabel>(this, "Label3", {40, 48, 174, 13}, about::kIdeaName, Weight::Bold);
    Label4 = creditLabel<QLabel>(this, "Label4", {40, 64, 284, 13}, about::kIdeaPost);
    Label9 = creditLabel<LinkLabel>(this, "Label9", {328, 64, 115, 13}, about::kSchoolName);
    Label5 = creditLabel<QLabel>(this, "Label5", {8, 88, 92, 13}, about::kAuthorHeading);
    Label6 = creditLabel<LinkLabel>(this, "Label6", {40, 104, 214, 13}, about::kAuthorName, Weight::Bold);
    Label7 = creditLabel<QLabel>(this, "Label7", {40, 120, 223, 13}, about::kAuthorPost);
    Label10 = creditLabel<LinkLabel>(this, "Label10", {272, 120, 115, 13}, about::kSchoolName);
    Label8 = creditLabel<QLabel>(this, "Label8", {8, 144, 80, 13}, about::kPlaceAndYear);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(440, 136, 75, 25);

    connect(Button1, &QPushButton::clicked, this, &TfrmAbout::Button1Click);
    connect(Label6, &LinkLabel::clicked, this, &TfrmAbout::Label6Click);
    // Both school labels open the school's site.
    connect(Label9, &LinkLabel::clicked, this, &TfrmAbout::Label9Click);
    connect(Label10, &LinkLabel::clicked, this, &TfrmAbout::Label9Click);

    qApp->installEventFilter(this);
}

void TfrmAbout::closeEvent(QCloseEvent* event)
{
    // A close the window manager asks for; "OK" hides the window instead.
    if (event->spontaneous())
        event->ignore();
    else
        QWidget::closeEvent(event);
}

bool TfrmAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget != this && widget->isWindow() && widget->isModal())
            // Once the dialog's show or hide is complete, so the modal stack is current.
            QTimer::singleShot(0, this, &TfrmAbout::keepOnTopUnlessADialogIsOpen);
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmAbout::keepOnTopUnlessADialogIsOpen()
{
    // A window on top would cover the file dialogs and error boxes, which
    // then wait unseen for an answer. The native window changes alone, so
    // it is not re-created and does not flicker.
    QWindow* window = windowHandle();
    if (window == nullptr)
        return;
    const bool dialogOpen = QApplication::activeModalWidget() != nullptr;
    window->setFlag(Qt::WindowStaysOnTopHint, !dialogOpen);
}

void TfrmAbout::showOver(const QWidget* mainWindow)
{
    if (isVisible())
        return;
    if (mainWindow != nullptr)
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), mainWindow->frameGeometry()));
    show();
}

void TfrmAbout::Button1Click()
{
    hide();
}

namespace {

// The address of a credit, a relative one naming a file of the installed
// tree from the program's own folder (the Windows installer's share\doc\tarvella).
QUrl creditUrl(const char* address)
{
    QUrl url(QString::fromUtf8(address));
    if (url.isRelative())
        url = QUrl::fromLocalFile(QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(url.path()));
    return url;
}

// Where Debian keeps the licence's whole text; elsewhere there is none.
const char* const kSystemLicenceText = "/usr/share/common-licenses/GPL-3";

} // namespace

QString TfrmAbout::copyrightFile() const
{
    if (!copyrightFile_.isEmpty())
        return copyrightFile_;
    const QUrl url = creditUrl(editor::about::kAuthorUrl);
    if (!url.isLocalFile())
        return {};
    // A program run from its build tree has no installed copy: its own.
    const QString installed = url.toLocalFile();
    return QFileInfo(installed).isFile() || !installed.endsWith(QStringLiteral("/doc/tarvella/copyright"))
               ? installed
               : QStringLiteral(":/editor/copyright");
}

editor::HelpWindow* TfrmAbout::textWindow()
{
    if (textWindow_ == nullptr) {
        textWindow_ = new editor::HelpWindow(this, Qt::Dialog);
        textWindow_->setObjectName(QStringLiteral("frmAboutText"));
        textWindow_->resize(720, 520);
    }
    return textWindow_;
}

void TfrmAbout::Label6Click()
{
    // A text file is shown here as text: the desktop might hand it to an
    // editor, even one in a terminal.
    if (const QString file = copyrightFile(); !file.isEmpty()) {
        textWindow()->showTextFile(QStringLiteral("Авторские права и лицензия"), file);
        return;
    }
    const QUrl url = creditUrl(editor::about::kAuthorUrl);
    urls_.openDocument(url, this, [this, url] {
        textWindow()->showHtml(QString::fromUtf8(editor::about::kAuthorName),
                               QStringLiteral("<h2>%1</h2><p>Откройте этот адрес в браузере:</p><p>%2</p>")
                                   .arg(QString::fromUtf8(editor::about::kAuthorName).toHtmlEscaped(),
                                        url.toString().toHtmlEscaped()));
    });
}

void TfrmAbout::Label9Click()
{
    urls_.openDocument(creditUrl(editor::about::kSchoolUrl), this, [this] { showLicence(); });
}

void TfrmAbout::showLicence()
{
    // No browser: the address to open elsewhere and, for the licence, its
    // text as the computer has it, else the package's own words on it.
    const QString address = QString::fromUtf8(editor::about::kSchoolUrl);
    QString text;
    if (address.contains(QStringLiteral("gnu.org/licenses"))) {
        for (const QString& path : {QString::fromLatin1(kSystemLicenceText), copyrightFile()}) {
            QFile file(path);
            if (!path.isEmpty() && file.open(QIODevice::ReadOnly | QIODevice::Text)) {
                text = QString::fromUtf8(file.readAll());
                break;
            }
        }
    }
    QString html = QStringLiteral("<h2>%1</h2><p>Браузер не найден. Откройте в браузере адрес %2</p>")
                       .arg(QString::fromUtf8(editor::about::kSchoolName).toHtmlEscaped(), address.toHtmlEscaped());
    if (!text.isEmpty())
        html += QStringLiteral("<pre>%1</pre>").arg(text.toHtmlEscaped());
    textWindow()->showHtml(QString::fromUtf8(editor::about::kSchoolName), html);
}
