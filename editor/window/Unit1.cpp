// Builds the About window, keeps it on top unless a dialog is open, opens its links.
#include "Unit1.h"

#include "AboutSettings.h"
#include "EditorFonts.h"
#include "EditorResources.h"
#include "LinkLabel.h"
#include "UrlOpener.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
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

void TfrmAbout::Label6Click()
{
    QUrl url(QString::fromUtf8(editor::about::kAuthorUrl));
    // A relative address names a file of the installed tree, from the
    // program's own folder (the Windows installer's share\doc\tarvella).
    if (url.isRelative())
        url = QUrl::fromLocalFile(QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(url.path()));
    urls_.openUrl(url);
}

void TfrmAbout::Label9Click()
{
    urls_.openUrl(QUrl(QString::fromUtf8(editor::about::kSchoolUrl)));
}
