// The editor's main window: moving between questions, file commands and the windows it opens.
#include "QuestionEditor.h"

#include "BankContent.h"
#include "BankChecks.h"
#include "BankFailureText.h"
#include "BankFile.h"
#include "BankOverview.h"
#include "ClassPreview.h"
#include "CommandFailure.h"
#include "DiskChange.h"
#include "EditorFonts.h"
#include "EditorLayout.h"
#include "EditorMemory.h"
#include "EditorResources.h"
#include "EditorTitle.h"
#include "ErrorBox.h"
#include "FileDialogs.h"
#include "HelpWindow.h"
#include "KeyboardLayouts.h"
#include "OpenDialogFolder.h"
#include "PathNames.h"
#include "PrintPreview.h"
#include "TableImport.h"
#include "TextFieldWarning.h"
#include "TextProblems.h"
#include "UnfinishedQuestions.h"
#include "Unit1.h"
#include "UrlOpener.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QToolButton>
#include <QUrl>

#include <QScopeGuard>

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

namespace {

constexpr int kClientWidth = 604;
constexpr int kClientHeight = 230;
constexpr int kNumberLabelWidth = 12;
constexpr int kMenuIconSize = 32;
const char* const kHelpFile = "Help.html";

template <typename Widget>
Widget* place(QWidget* parent, const char* name, QRect geometry)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

QString fromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string toStd(const QString& text)
{
    return text.toStdString();
}

// A one-line field without the line edit's usual cap of 32767 characters:
// the store keeps whatever was typed or pasted, only a save cuts it.
QLineEdit* textField(QWidget* parent, const char* name, QRect geometry)
{
    auto* field = place<QLineEdit>(parent, name, geometry);
    field->setMaxLength(std::numeric_limits<int>::max());
    return field;
}

QToolButton* arrowButton(QWidget* parent, const char* name, QRect geometry, const QString& picture)
{
    auto* button = place<QToolButton>(parent, name, geometry);
    const QIcon icon(picture);
    // The picture at its own size, as far as the button's face leaves room.
    const QSize room = geometry.size() - QSize(4, 4);
    const QSize pictureSize = icon.availableSizes().value(0, room);
    button->setIcon(icon);
    button->setIconSize(pictureSize.boundedTo(room));
    button->setAutoRaise(false);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Draws menu pictures at their own 32 x 32 instead of the style's small icons.
class MenuPictureStyle final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_SmallIconSize)
            return kMenuIconSize;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    // Items without a picture as tall as those with one: one even row pitch.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type == CT_MenuItem && item != nullptr && item->icon.isNull()
            && item->menuItemType != QStyleOptionMenuItem::Separator) {
            QStyleOptionMenuItem pictured = *item;
            pictured.icon = QIcon(QStringLiteral(":/editor/menu-open.png"));
            size.setHeight(std::max(size.height(),
                                    QProxyStyle::sizeFromContents(type, &pictured, contents, widget).height()));
        }
        return size;
    }
};

} // namespace

TfrmMain::TfrmMain(editor::FileDialogs& dialogs, tarvella::ErrorBox& errors, editor::UrlOpener& urls,
                   QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), errors_(errors), urls_(urls)
{
    editor::initEditorResources();
    setObjectName(QStringLiteral("frmMain"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(editor::editorFont(editor::kDefaultPixelSize));
    setWindowIcon(QIcon(QStringLiteral(":/editor/briefcase.png")));
    showCaption(fromStd(store_.TitleText));

    buildControls();
    buildMenu();

    // The design is the smallest size; larger, the fields grow to show whole texts.
    setMinimumSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    resize(minimumSize());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));

    FormCreate();
}

void TfrmMain::buildControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("frmMainClient"));
    client->setMinimumSize(kClientWidth, kClientHeight);
    setCentralWidget(client);

    Label1 = place<QLabel>(client, "Label1", {8, 8, 141, 24});
    Label1->setText(QStringLiteral("Вопрос номер"));
    editor::applyFontA(Label1);

    lblNumber = place<QLabel>(client, "lblNumber", {152, 8, kNumberLabelWidth, 24});
    editor::applyFontA(lblNumber);

    // Questions 1..20 hide in player 1's board, 21..40 in player 2's.
    lblBoard = place<QLabel>(client, "lblBoard", {272, 8, 324, 24});
    lblBoard->setFont(editor::editorFont(15, true));
    editor::setTextColor(lblBoard, editor::kNavy);
    setNumberText(QStringLiteral("1"));

    sbtnLeft = arrowButton(client, "sbtnLeft", {192, 8, 33, 25}, QStringLiteral(":/editor/arrow-left.png"));
    // Both arrows say where they lead.
    sbtnLeft->setToolTip(QStringLiteral("Предыдущий вопрос"));
    sbtnRight = arrowButton(client, "sbtnRight", {232, 8, 33, 25}, QStringLiteral(":/editor/arrow-right.png"));
    sbtnRight->setToolTip(QStringLiteral("Следующий вопрос"));
    // A screen reader names a picture button by these, each field by its own.
    sbtnLeft->setAccessibleName(sbtnLeft->toolTip());
    sbtnRight->setAccessibleName(sbtnRight->toolTip());

    Gb = place<QGroupBox>(client, "Gb", {8, 40, 593, 185});
    Gb->setTitle(QStringLiteral(" Сформулируйте вопрос, варианты ответов и правильный вариант "));

    EditQuestion = textField(Gb, "EditQuestion", {8, 24, 577, 33});
    editor::applyFontA(EditQuestion);
    editor::watchTextField(EditQuestion, QStringLiteral("Введите сюда вопрос"));
    EditQuestion->setAccessibleName(QStringLiteral("Текст вопроса"));

    variantGroup_ = new QButtonGroup(this);
    QRadioButton** radios[] = {&rb1, &rb2, &rb3};
    QLineEdit** edits[] = {&Editv1, &Editv2, &Editv3};
    QLabel** counters[] = {&lblS1, &lblS2, &lblS3};
    for (int row = 0; row < 3; ++row) {
        const int variant = row + 1;
        const int top = 64 + 40 * row;
        const QByteArray number = QByteArray::number(variant);

        QRadioButton* radio = place<QRadioButton>(Gb, ("rb" + number).constData(), {8, top + 8, 73, 17});
        radio->setText(QStringLiteral("Вариант %1").arg(variant));
        radio->setToolTip(QStringLiteral("Выбор варианта"));
        variantGroup_->addButton(radio, variant);
        *radios[row] = radio;

        // The key that marks this variant from any field, shown under its button.
        auto* key = place<QLabel>(Gb, ("lblKey" + number).constData(), {24, top + 25, 57, 12});
        key->setText(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + variant)).toString(QKeySequence::NativeText));
        key->setFont(editor::editorFont(editor::kKeyHintPixelSize));
        key->setForegroundRole(QPalette::PlaceholderText);
        key->setToolTip(QStringLiteral("Отметить вариант %1 как верный").arg(variant));
        variantKeys_[static_cast<std::size_t>(row)] = key;

        QLineEdit* edit = textField(Gb, ("Editv" + number).constData(), {88, top, 209, 33});
        editor::applyFontB(edit);
        editor::watchTextField(edit, QStringLiteral("Введите сюда вариант ответа"));
        edit->setAccessibleName(QStringLiteral("Текст варианта %1").arg(variant));
        *edits[row] = edit;

        QLabel* counter = place<QLabel>(Gb, ("lblS" + number).constData(), {304, top, 29, 24});
        counter->setText(QStringLiteral("0/0"));
        editor::applyFontA(counter);
        counter->setToolTip(QStringLiteral("Счетчик выбранных вариантов"));
        *counters[row] = counter;
    }

    Button2 = place<QPushButton>(Gb, "Button2", {336, 64, 249, 33});
    Button2->setText(QStringLiteral("Очистить текущий вопрос"));
    editor::applyFontC(Button2);
    // The text the window itself carries as its hint; of all controls only
    // this button shows it.
    Button2->setToolTip(QStringLiteral("Очищает все поля текущего вопроса"));

    lblCounters = place<QLabel>(Gb, "lblCounters", {336, 144, 249, 33});
    lblCounters->setText(QStringLiteral("Счётчики у вариантов: сколько раз вариант верный у игрока 1 / у игрока 2"));
    lblCounters->setWordWrap(true);
    lblCounters->setFont(editor::editorFont(editor::kDefaultPixelSize));

    Button3 = place<QPushButton>(Gb, "Button3", {336, 104, 249, 33});
    Button3->setText(QStringLiteral("Очистить все вопросы"));
    editor::applyFontC(Button3);
    Button3->setToolTip(QStringLiteral("Очищает все вопросы"));

    QWidget* tabOrder[] = {EditQuestion, rb1, rb2, rb3, Editv1, Editv2, Editv3, Button2, Button3};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    editor::keepEditorLayout(client);

    connect(sbtnRight, &QToolButton::clicked, this, &TfrmMain::sbtnRightClick);
    connect(sbtnLeft, &QToolButton::clicked, this, &TfrmMain::sbtnLeftClick);
    connect(Button2, &QPushButton::clicked, this, &TfrmMain::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TfrmMain::Button3Click);
    for (QLineEdit* field : {EditQuestion, Editv1, Editv2, Editv3})
        connect(field, &QLineEdit::textChanged, this, &TfrmMain::refreshCaption);
    connect(variantGroup_, &QButtonGroup::idToggled, this, &TfrmMain::refreshCaption);
    connect(variantGroup_, &QButtonGroup::idToggled, this, &TfrmMain::fixVariantTabStop);
    // A button that had the cursor takes Tab from Qt; it goes back to the marked one.
    for (QAbstractButton* radio : variantGroup_->buttons())
        radio->installEventFilter(this);
    fixVariantTabStop();

    for (QLineEdit* field : {EditQuestion, Editv1, Editv2, Editv3}) {
        connect(field, &QLineEdit::returnPressed, this, [this, field] { enterPressed(field); });
        field->installEventFilter(this);
    }

    // ◄ and ► and the marks from the keyboard, whichever control has the cursor.
    auto windowAction = [this](const char* name, QList<QKeySequence> keys) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        return action;
    };
    actPrevious = windowAction("actPrevious", {QKeySequence(Qt::Key_PageUp), QKeySequence(Qt::ALT | Qt::Key_Left)});
    actNext = windowAction("actNext", {QKeySequence(Qt::Key_PageDown), QKeySequence(Qt::ALT | Qt::Key_Right)});
    connect(actPrevious, &QAction::triggered, this, &TfrmMain::sbtnLeftClick);
    connect(actNext, &QAction::triggered, this, &TfrmMain::sbtnRightClick);
    for (int variant = 1; variant <= qb::kVariantCount; ++variant) {
        const QByteArray name = "actMark" + QByteArray::number(variant);
        QAction* mark = windowAction(name.constData(), {QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + variant))});
        connect(mark, &QAction::triggered, this, [this, variant] { markVariant(variant); });
        markActions_[static_cast<std::size_t>(variant - 1)] = mark;
    }
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    // Ctrl+Z undoes a field's own typing first, then the clears and imports.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (field != nullptr && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo)
            && !field->isUndoAvailable()) {
            event->ignore();
            return true;
        }
    }
    auto* radio = qobject_cast<QAbstractButton*>(watched);
    const bool isVariant = radio != nullptr && variantGroup_->buttons().contains(radio);
    if (event->type() == QEvent::FocusOut && isVariant)
        fixVariantTabStop();
    // The arrows move the mark with the cursor, marked or not before: a
    // group of radio buttons works so, and the marked one is what Tab finds.
    if (event->type() == QEvent::KeyPress && isVariant) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int step = key == Qt::Key_Down || key == Qt::Key_Right ? 1 : key == Qt::Key_Up || key == Qt::Key_Left ? -1 : 0;
        if (step != 0 && static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
            const int variant = std::clamp(variantGroup_->id(radio) + step, 1, qb::kVariantCount);
            QAbstractButton* next = variantGroup_->button(variant);
            next->setChecked(true);
            next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::fixVariantTabStop()
{
    QAbstractButton* entry = variantGroup_->checkedButton();
    if (entry == nullptr)
        entry = rb1;
    for (QAbstractButton* radio : variantGroup_->buttons())
        radio->setFocusPolicy(radio == entry ? Qt::StrongFocus : Qt::ClickFocus);
}

void TfrmMain::markVariant(int variant)
{
    variantGroup_->button(variant)->setChecked(true);
}

void TfrmMain::enterPressed(QLineEdit* field)
{
    if (field == EditQuestion)
        Editv1->setFocus(Qt::TabFocusReason);
    else if (field == Editv1)
        Editv2->setFocus(Qt::TabFocusReason);
    else if (field == Editv2)
        Editv3->setFocus(Qt::TabFocusReason);
    else
        sbtnRightClick();
}

void TfrmMain::buildMenu()
{
    QMenuBar* MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // Built last: the letters of every menu and item are known by then.
    const auto latinLetters = qScopeGuard([MainMenu1] { editor::acceptLatinMnemonics(MainMenu1); });
    auto* pictureStyle = new MenuPictureStyle;
    pictureStyle->setParent(this);

    auto addItem = [this](QMenu* menu, const char* name, const QString& text, QKeySequence shortcut,
                          const QString& picture, void (TfrmMain::*handler)()) {
        QAction* action = menu->addAction(QIcon(picture), text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    mnuFile = MainMenu1->addMenu(QStringLiteral("&Файл"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFile->setStyle(pictureStyle);
    mnuNew = addItem(mnuFile, "mnuNew", QStringLiteral("Новый &банк"), QKeySequence(Qt::CTRL | Qt::Key_N), QString(),
                     &TfrmMain::mnuNewClick);
    mnuOpen = addItem(mnuFile, "mnuOpen", QStringLiteral("&Открыть"), QKeySequence(Qt::CTRL | Qt::Key_O),
                      QStringLiteral(":/editor/menu-open.png"), &TfrmMain::mnuOpenClick);
    mnuRecent = mnuFile->addMenu(QStringLiteral("&Недавние"));
    mnuRecent->setObjectName(QStringLiteral("mnuRecentMenu"));
    mnuRecent->menuAction()->setObjectName(QStringLiteral("mnuRecent"));
    showRecentFiles();
    mnuSave = addItem(mnuFile, "mnuSave", QStringLiteral("&Сохранить"), QKeySequence(Qt::CTRL | Qt::Key_S),
                      QStringLiteral(":/editor/menu-save.png"), &TfrmMain::mnuSaveClick);
    mnuSaveAs = addItem(mnuFile, "mnuSaveAs", QStringLiteral("Сохранить &как…"),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), QString(), &TfrmMain::mnuSaveAsClick);
    mnuPrint = addItem(mnuFile, "mnuPrint", QStringLiteral("&Печать…"), QKeySequence(Qt::CTRL | Qt::Key_P),
                       QString(), &TfrmMain::mnuPrintClick);
    mnuExportPdf = mnuFile->addMenu(QStringLiteral("&Экспорт в PDF"));
    mnuExportPdf->setObjectName(QStringLiteral("mnuExportPdfMenu"));
    mnuExportPdf->menuAction()->setObjectName(QStringLiteral("mnuExportPdf"));
    mnuPdfKey = addItem(mnuExportPdf, "mnuPdfKey",
                        QLatin1Char('&') + editor::printLayoutName(editor::PrintLayout::TeacherKey) + "…",
                        QKeySequence(), QString(), &TfrmMain::mnuPdfKeyClick);
    mnuPdfSheet = addItem(mnuExportPdf, "mnuPdfSheet",
                          QLatin1Char('&') + editor::printLayoutName(editor::PrintLayout::ClassSheet) + "…",
                          QKeySequence(), QString(), &TfrmMain::mnuPdfSheetClick);
    mnuExit = addItem(mnuFile, "mnuExit", QStringLiteral("&Выход"),
                      QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X), QStringLiteral(":/editor/menu-exit.png"),
                      &TfrmMain::mnuExitClick);

    mnuEdit = MainMenu1->addMenu(QStringLiteral("&Правка"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuEdit->setStyle(pictureStyle);
    mnuUndo = addItem(mnuEdit, "mnuUndo", QStringLiteral("&Отменить"), QKeySequence(QKeySequence::Undo), QString(),
                      &TfrmMain::mnuUndoClick);
    mnuUndo->setEnabled(false);

    mnuView = MainMenu1->addMenu(QStringLiteral("&Вид"));
    mnuView->setObjectName(QStringLiteral("mnuView"));
    mnuView->setStyle(pictureStyle);
    mnuBank = addItem(mnuView, "mnuBank", QStringLiteral("&Все вопросы"), QKeySequence(Qt::CTRL | Qt::Key_B),
                      QString(), &TfrmMain::mnuBankClick);
    mnuClassPreview = addItem(mnuView, "mnuClassPreview", QStringLiteral("Как увидит &класс"),
                              QKeySequence(Qt::Key_F5), QString(), &TfrmMain::mnuClassPreviewClick);

    mnuHelp = MainMenu1->addMenu(QStringLiteral("&Справка"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelp->setStyle(pictureStyle);
    mnuHelpF1 = addItem(mnuHelp, "mnuHelpF1", QStringLiteral("&Помощь"), QKeySequence(Qt::Key_F1),
                        QStringLiteral(":/editor/menu-help.png"), &TfrmMain::mnuHelpF1Click);
    mnuAbout = addItem(mnuHelp, "mnuAbout", QStringLiteral("&О программе"), QKeySequence(Qt::CTRL | Qt::Key_F1),
                       QStringLiteral(":/editor/menu-info.png"), &TfrmMain::mnuAboutClick);
}

void TfrmMain::FormCreate()
{
    store_.CurrentNumber = 1;
    store_.VariantCounters = {};
    store_.TitleText = editor::kTitleText;
    openDialogFolder_ = editor::openDialogFolder(
        fromStd(editor::PathFolder(toStd(QCoreApplication::applicationFilePath()))), QDir::currentPath());
}

void TfrmMain::setMemory(editor::EditorMemory& memory)
{
    memory_ = &memory;
    if (const QByteArray place = memory_->windowPlace(); !place.isEmpty())
        restoreGeometry(place);
    showRecentFiles();
}

void TfrmMain::rememberRecentFile(const QString& path)
{
    memory_->setRecentFiles(editor::withRecentFile(memory_->recentFiles(), path));
    showRecentFiles();
}

void TfrmMain::showRecentFiles()
{
    mnuRecent->clear();
    const QStringList files = memory_->recentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString& path = files.at(i);
        QString shown = QDir::toNativeSeparators(path);
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* item = mnuRecent->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        item->setObjectName(QStringLiteral("mnuRecent%1").arg(i + 1));
        connect(item, &QAction::triggered, this, [this, path] { openRecentFile(path); });
    }
    mnuRecent->setEnabled(!files.isEmpty());
}

void TfrmMain::openRecentFile(const QString& path)
{
    if (!askToSaveChanges())
        return;
    openFile(path);
    // A file gone since leaves the list; one that failed otherwise stays.
    if (!QFileInfo(path).isFile()) {
        QStringList files = memory_->recentFiles();
        files.removeAll(path);
        memory_->setRecentFiles(files);
        showRecentFiles();
    }
}

void TfrmMain::setAboutWindow(TfrmAbout* about)
{
    about_ = about;
}

template <typename Command> void TfrmMain::runCommand(Command&& command)
{
    try {
        command();
    } catch (const editor::CommandFailure& failure) {
        // Its own text, already whole sentences.
        errors_.showError(this, QString::fromLatin1(editor::kApplicationTitle), QString::fromStdString(failure.what()),
                          QString::fromStdString(failure.details()));
    } catch (const std::exception& error) {
        errors_.showError(this, QString::fromLatin1(editor::kApplicationTitle),
                          QStringLiteral("Команда не выполнена из-за внутренней ошибки."),
                          QString::fromStdString(error.what()));
    }
}

editor::ScreenQuestion TfrmMain::screenQuestion() const
{
    editor::ScreenQuestion screen;
    screen.QuestionText = toStd(EditQuestion->text());
    screen.Variant1 = toStd(Editv1->text());
    screen.Variant2 = toStd(Editv2->text());
    screen.Variant3 = toStd(Editv3->text());
    screen.CheckedVariant = std::max(variantGroup_->checkedId(), 0);
    return screen;
}

void TfrmMain::CommitQuestion()
{
    store_.CommitQuestion(screenQuestion());
}

void TfrmMain::ShowQuestion()
{
    setNumberText(QString::number(store_.CurrentNumber));
    showTexts();
    // Any other number checks none: the check of the question shown before
    // must not become this one's right answer.
    if (const int radio = store_.RadioToCheck(); radio != 0)
        variantGroup_->button(radio)->setChecked(true);
    else
        uncheckVariants();
}

namespace {

void setCounterText(QLabel* counter, const QString& text)
{
    // The label has room for "7/7" only; a lopsided bank ("12/10") is what
    // the counters are there to show, so a longer text gets a smaller font
    // rather than being cut off.
    QFont font = counter->font();
    font.setPixelSize(editor::kLargePixelSize);
    while (font.pixelSize() > editor::kDefaultPixelSize
           && QFontMetrics(font).horizontalAdvance(text) > counter->width())
        font.setPixelSize(font.pixelSize() - 1);
    counter->setFont(font);
    counter->setText(text);
}

} // namespace

void TfrmMain::UpdateCounters()
{
    store_.UpdateCounters();
    QLabel* counters[] = {lblS1, lblS2, lblS3};
    static_assert(std::size(counters) == qb::kVariantCount);
    for (int variant = 1; variant <= qb::kVariantCount; ++variant)
        setCounterText(counters[variant - 1], fromStd(store_.CounterText(variant)));
    // Every change of the store ends here; a hidden table is filled when shown.
    if (bankOverview_ != nullptr && bankOverview_->isVisible())
        bankOverview_->showBank(store_.QuestionBank, store_.CurrentNumber);
}

void TfrmMain::sbtnRightClick()
{
    CommitQuestion();
    store_.NextQuestion();
    ShowQuestion();
    UpdateCounters();
    // The next thing to type is the question.
    EditQuestion->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::sbtnLeftClick()
{
    CommitQuestion();
    store_.PreviousQuestion();
    ShowQuestion();
    UpdateCounters();
    EditQuestion->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::Button2Click()
{
    keepUndoStep();
    store_.ClearCurrentQuestion();
    uncheckVariants();
    showTexts();
    UpdateCounters();
}

void TfrmMain::Button3Click()
{
    if (!askToSaveChanges())
        return;
    keepUndoStep();
    showEmptyBank();
}

void TfrmMain::mnuNewClick()
{
    if (!askToSaveChanges())
        return;
    keepUndoStep();
    showEmptyBank();
    EditQuestion->setFocus(Qt::OtherFocusReason);
}

namespace {

// Steps «Отменить» keeps; enough for a morning's slips, not a history.
constexpr std::size_t kUndoSteps = 20;

} // namespace

void TfrmMain::keepUndoStep()
{
    if (undoSteps_.size() == kUndoSteps)
        undoSteps_.erase(undoSteps_.begin());
    undoSteps_.push_back({editor::bankWithScreen(store_, screenQuestion()), store_.CurrentNumber, bankPath_,
                          bankIsTable_, captionBase_, unsaved_});
    mnuUndo->setEnabled(true);
}

void TfrmMain::mnuUndoClick()
{
    if (undoSteps_.empty())
        return;
    UndoStep step = std::move(undoSteps_.back());
    undoSteps_.pop_back();
    mnuUndo->setEnabled(!undoSteps_.empty());
    store_.QuestionBank = std::move(step.bank);
    store_.CurrentNumber = step.currentNumber;
    bankPath_ = step.bankPath;
    bankIsTable_ = step.bankIsTable;
    unsaved_ = step.unsaved;
    // Shown whole, check included: the step kept the screen as it stood.
    ShowQuestion();
    showCaption(step.captionBase);
    UpdateCounters();
    EditQuestion->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::showEmptyBank()
{
    store_.ClearAllQuestions();
    // An empty bank of no file, as at start: nothing in it to lose.
    unsaved_.markSaved(store_.QuestionBank);
    bankPath_.clear();
    bankStamp_ = {};
    showTexts();
    uncheckVariants();
    setNumberText(QStringLiteral("1"));
    showCaption(fromStd(store_.TitleText));
    UpdateCounters();
}

void TfrmMain::mnuOpenClick()
{
    if (!askToSaveChanges())
        return;
    runCommand([this] {
        ReadQuestionFile();
        UpdateCounters();
    });
}

void TfrmMain::mnuSaveClick()
{
    saveBank(SaveMode::ToItsFile);
}

void TfrmMain::mnuSaveAsClick()
{
    saveBank(SaveMode::AskTheName);
}

editor::BankDocument TfrmMain::printedDocument(editor::PrintLayout layout, const QString& title) const
{
    // A copy: printing neither stores the screen nor changes what is unsaved.
    return {editor::bankWithScreen(store_, screenQuestion()), title, QDate::currentDate(), layout};
}

QString TfrmMain::bankName() const
{
    const QString name = QFileInfo(bankPath_).completeBaseName();
    return name.isEmpty() ? QStringLiteral("Вопросы") : name;
}

QString TfrmMain::printTitle() const
{
    return printTitleBank_ == bankPath_ && !printTitle_.isEmpty() ? printTitle_ : bankName();
}

void TfrmMain::mnuPrintClick()
{
    editor::PreviewChoice choice;
    choice.layout = memory_->previewLayout() == 1 ? editor::PrintLayout::ClassSheet : editor::PrintLayout::TeacherKey;
    choice.title = printTitle();
    choice.place = memory_->previewPlace();
    editor::runPrintPreview(
        this, [this](editor::PrintLayout layout, const QString& title) { return printedDocument(layout, title); },
        choice);
    memory_->setPreviewLayout(choice.layout == editor::PrintLayout::ClassSheet ? 1 : 0);
    memory_->setPreviewPlace(choice.place);
    printTitle_ = choice.title == bankName() ? QString() : choice.title;
    printTitleBank_ = bankPath_;
}

void TfrmMain::mnuPdfKeyClick()
{
    exportPdf(editor::PrintLayout::TeacherKey);
}

void TfrmMain::mnuPdfSheetClick()
{
    exportPdf(editor::PrintLayout::ClassSheet);
}

void TfrmMain::exportPdf(editor::PrintLayout layout)
{
    runCommand([this, layout] {
        const QString folder = bankPath_.isEmpty() ? QString() : QFileInfo(bankPath_).absolutePath();
        std::optional<QString> path;
        do {
            // Each layout its own name: the second export does not replace the first.
            const QString kind = layout == editor::PrintLayout::TeacherKey ? QStringLiteral("ключ")
                                                                           : QStringLiteral("лист для класса");
            path = dialogs_.pdfFileName(this, folder, bankName() + QStringLiteral(" — ") + kind + QStringLiteral(".pdf"));
            if (!path)
                return;
        } while (QFileInfo::exists(*path) && !confirmations_->askReplace(this, *path));
        if (!editor::writePdf(*path, printedDocument(layout, printTitle()), printTitle()))
            throw editor::CommandFailure(
                toStd(QStringLiteral("Не удалось записать файл «%1».").arg(QDir::toNativeSeparators(*path))));
    });
}

void TfrmMain::mnuExitClick()
{
    if (!askToSaveChanges())
        return;
    leaving_ = true;
    memory_->setWindowPlace(saveGeometry());
    QApplication::quit();
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    if (!leaving_ && !askToSaveChanges()) {
        event->ignore();
        return;
    }
    memory_->setWindowPlace(saveGeometry());
    QMainWindow::closeEvent(event);
}

bool TfrmMain::hasUnsavedChanges() const
{
    return unsaved_.differ(editor::bankWithScreen(store_, screenQuestion()));
}

bool TfrmMain::askToSaveChanges()
{
    if (!hasUnsavedChanges())
        return true;
    switch (confirmations_->askSaveChanges(this)) {
    case editor::SaveChangesAnswer::Save:
        return saveBank(SaveMode::ToItsFile);
    case editor::SaveChangesAnswer::Discard:
        return true;
    case editor::SaveChangesAnswer::Cancel:
        break;
    }
    return false;
}

bool TfrmMain::saveBank(SaveMode mode)
{
    bool written = false;
    runCommand([this, mode, &written] { written = WriteQuestionFile(mode); });
    return written;
}

void TfrmMain::mnuHelpF1Click()
{
    // The working folder is where the program was started; the file dialogs
    // leave it alone, so the help page is always found at the same place.
    const QString page = QDir::current().absoluteFilePath(QString::fromLatin1(kHelpFile));
    // Never nothing: what the desktop cannot open the program shows itself.
    urls_.openDocument(QUrl::fromLocalFile(page), this, [this, page] {
        if (helpWindow_ == nullptr)
            helpWindow_ = new editor::HelpWindow(this);
        helpWindow_->showPage(page);
    });
}

void TfrmMain::mnuAboutClick()
{
    if (about_ != nullptr)
        about_->showOver(this);
}

void TfrmMain::mnuBankClick()
{
    if (bankOverview_ == nullptr) {
        bankOverview_ = new editor::BankOverview(this);
        connect(bankOverview_, &editor::BankOverview::questionActivated, this, &TfrmMain::goToQuestion);
    }
    bankOverview_->showBank(store_.QuestionBank, store_.CurrentNumber);
    bankOverview_->show();
    bankOverview_->activateWindow(); // the window manager raises it too
}

void TfrmMain::mnuClassPreviewClick()
{
    // What is on screen, typed or not: that is what the teacher looks at.
    const editor::ScreenQuestion screen = screenQuestion();
    if (classPreview_ == nullptr)
        classPreview_ = new editor::ClassPreview(this);
    classPreview_->showQuestion(store_.CurrentNumber, fromStd(screen.QuestionText),
                                {fromStd(screen.Variant1), fromStd(screen.Variant2), fromStd(screen.Variant3)});
    classPreview_->show();
    classPreview_->raise();
    classPreview_->activateWindow();
}

void TfrmMain::goToQuestion(int number)
{
    CommitQuestion();
    store_.CurrentNumber = std::clamp(number, 1, qb::kQuestionCount);
    ShowQuestion();
    UpdateCounters();
    // The editor comes up over the table and typing goes into the question,
    // not into whichever field had the cursor last.
    EditQuestion->setFocus(Qt::OtherFocusReason);
    raise();
    activateWindow();
}

void TfrmMain::ReadQuestionFile()
{
    if (const std::optional<QString> path = dialogs_.openFileName(this, openDialogFolder_))
        readFile(*path);
    store_.CurrentNumber = 1;
    ShowQuestion();
    refreshCaption();
}

void TfrmMain::readFile(const QString& path)
{
    // All or nothing: a failure leaves the store, the caption and the screen as they were.
    // A spreadsheet table comes in as a bank not yet saved: its name in the caption
    // until "Сохранить" asks for the *.sb to write.
    bool table = editor::isTablePath(path);
    // A table over the bank may be taken back; kept only once it came in.
    const auto undoable = [this] { keepUndoStep(); };
    if (table) {
        const qb::QuestionBank imported = editor::importTable(path, this);
        undoable();
        store_.QuestionBank = imported;
        unsaved_.markUnsaved();
        bankStamp_ = {};
    } else {
        try {
            // Stamped before the read: a change made while it reads is a change.
            const qb::sys::FileStamp stamp = qb::sys::stampOf(path.toStdString());
            store_.QuestionBank = qb::readBankFile(path.toStdString());
            bankStamp_ = stamp;
        } catch (const qb::NotABankFile& error) {
            // A table under a bank's name: taken as the table it is, and saved
            // as a bank under a name of its own, never over the table.
            if (!qb::isTableLook(error.look()))
                throw editor::CommandFailure(
                    qb::withReason(qb::readFailureSentence(error, toStd(QDir::toNativeSeparators(path))),
                                   qb::readFailureReason(error, path.toStdString())),
                    qb::sentenceOf(error.what()));
            const qb::QuestionBank imported = editor::importTable(path, this, editor::TableUnderBankName::Yes);
            undoable();
            store_.QuestionBank = imported;
            unsaved_.markUnsaved();
            table = true;
            bankStamp_ = {};
        } catch (const qb::FileError& error) {
            // The dialog's path has forward slashes on Windows too; the
            // box shows the system's own, as the replace question does.
            const std::string shownPath = toStd(QDir::toNativeSeparators(path));
            throw editor::CommandFailure(qb::withReason(qb::readFailureSentence(error, shownPath),
                                                        qb::readFailureReason(error, path.toStdString())),
                                         qb::sentenceOf(error.what()));
        }
        if (!table)
            unsaved_.markSaved(store_.QuestionBank);
    }
    bankPath_ = path;
    bankIsTable_ = table;
    // A table from a word processor brings its minus signs and its π: put in
    // what the code page has, as the teacher chooses.
    if (table) {
        if (const std::string substitutes = editor::listSubstitutes(store_.QuestionBank);
            !substitutes.empty() && confirmations_->askReplaceCharacters(this, fromStd(substitutes)))
            store_.QuestionBank = editor::withSubstitutes(store_.QuestionBank);
    }
    showFileCaption(path);
    rememberRecentFile(path);
}

void TfrmMain::openFile(const QString& path)
{
    runCommand([&] {
        readFile(path);
        store_.CurrentNumber = 1;
        ShowQuestion();
        refreshCaption();
        UpdateCounters();
    });
}

QString TfrmMain::saveTarget() const
{
    // An imported table is no bank file: it is saved under a name of its own.
    return bankPath_.isEmpty() || bankIsTable_ ? QString() : bankPath_;
}

bool TfrmMain::WriteQuestionFile(SaveMode mode)
{
    if (!bankMayBeSaved())
        return false;
    std::optional<QString> path;
    if (mode == SaveMode::ToItsFile && !saveTarget().isEmpty()) {
        path = saveTarget();
    } else {
        do {
            path = dialogs_.saveFileName(this);
            if (!path)
                return false;
            // "No" shows the dialog again, for another name or a cancel.
        } while (QFileInfo::exists(*path) && !confirmations_->askReplace(this, *path));
    }
    // What is on screen goes into the file too, not only what a move stored;
    // a cancelled dialog leaves the store alone.
    CommitQuestion();
    UpdateCounters();
    // Another editor or program wrote the file since: not overwritten
    // unasked. A folder or a device in its place fails the save on its own.
    const qb::sys::PathInfo now = qb::sys::pathInfo(path->toStdString());
    if (*path == bankPath_ && bankStamp_.exists && (now.error != 0 || now.kind == qb::sys::Kind::Plain)) {
        const QString change = editor::diskChange(bankStamp_, qb::sys::stampOf(path->toStdString()));
        if (!change.isEmpty() && !confirmations_->askOverwriteChanged(this, *path, change))
            return false;
    }
    try {
        qb::writeBankFile(path->toStdString(), store_.QuestionBank);
        bankStamp_ = qb::sys::stampOf(path->toStdString());
    } catch (const qb::FileError& error) {
        throw editor::CommandFailure(qb::withReason(qb::writeFailureSentence(error, toStd(QDir::toNativeSeparators(*path))),
                                                    qb::writeFailureReason(error)),
                                     qb::sentenceOf(error.what()));
    }
    unsaved_.markSaved(store_.QuestionBank);
    bankPath_ = *path;
    bankIsTable_ = false;
    showFileCaption(*path);
    rememberRecentFile(*path);
    return true;
}

namespace {

// Where going back puts the cursor: the four fields, then the radio buttons.
int placeOf(editor::TextField field)
{
    return static_cast<int>(field);
}

int placeOf(editor::GapKind kind)
{
    switch (kind) {
    case editor::GapKind::EmptyQuestion:
    case editor::GapKind::NoQuestionText:
        return 0;
    case editor::GapKind::EmptyVariant1:
        return 1;
    case editor::GapKind::EmptyVariant2:
        return 2;
    case editor::GapKind::EmptyVariant3:
        return 3;
    case editor::GapKind::NoRightVariant:
        break;
    }
    return 4;
}

} // namespace

bool TfrmMain::bankMayBeSaved()
{
    const qb::QuestionBank bank = editor::bankWithScreen(store_, screenQuestion());
    const std::vector<editor::QuestionGap> gaps = editor::findGaps(bank);
    const std::vector<editor::TextProblem> problems = editor::findTextProblems(bank);
    const std::vector<std::string> repeats = editor::listRepeats(bank);
    const std::vector<std::string> spread = editor::spreadWarnings(bank);
    if (gaps.empty() && problems.empty() && repeats.empty() && spread.empty())
        return true;

    // The first question with anything to mend, and there its first place.
    std::pair<int, int> target{std::numeric_limits<int>::max(), 0};
    for (const editor::QuestionGap& gap : gaps)
        target = std::min(target, {gap.number, placeOf(gap.kind)});
    for (const editor::TextProblem& problem : problems)
        target = std::min(target, {problem.number, placeOf(problem.field)});
    for (int number = 1; number <= qb::kQuestionCount; ++number) {
        if (!editor::repeatRemarks(bank, number).empty()) {
            target = std::min(target, {number, 0});
            break;
        }
    }
    if (target.first == std::numeric_limits<int>::max())
        target = {store_.CurrentNumber, 0};

    // Each kind of finding under its own heading; the first heading leads the box.
    QStringList sections;
    QString heading;
    const auto addSection = [&](const char* title, const QString& lines) {
        if (lines.isEmpty())
            return;
        if (heading.isEmpty()) {
            heading = QString::fromUtf8(title);
            sections << lines;
        } else {
            sections << QString::fromUtf8(title) + QLatin1Char('\n') + lines;
        }
    };
    addSection(editor::kUnfinishedBankHeading, fromStd(editor::listGaps(gaps)));
    addSection(editor::kChangedTextsHeading, fromStd(editor::listProblems(problems)));
    QStringList checks;
    for (const std::string& line : repeats)
        checks << fromStd(line);
    for (const std::string& line : spread)
        checks << fromStd(line) + QLatin1Char('.');
    // Written with a capital, as lines of their own.
    for (QString& line : checks)
        line[0] = line[0].toUpper();
    addSection(editor::kChecksHeading, checks.join(QLatin1Char('\n')));
    const QString list = sections.join(QStringLiteral("\n\n"));
    if (confirmations_->askSaveAnyway(this, heading, list, target.first))
        return true;
    // Back to that question, as a move there would go.
    CommitQuestion();
    store_.CurrentNumber = target.first;
    ShowQuestion();
    UpdateCounters();
    QWidget* places[] = {EditQuestion, Editv1, Editv2, Editv3, rb1};
    places[target.second]->setFocus();
    refreshCaption();
    return false;
}

void TfrmMain::showFileCaption(const QString& path)
{
    showCaption(fromStd(editor::PathFileName(toStd(path))) + QStringLiteral(" - ") + fromStd(store_.TitleText));
}

void TfrmMain::showCaption(const QString& base)
{
    captionBase_ = base;
    refreshCaption();
}

void TfrmMain::refreshCaption()
{
    // Called while the window is still being built, before the fields exist.
    const bool unsaved = EditQuestion != nullptr && hasUnsavedChanges();
    setWindowTitle(unsaved ? QLatin1Char('*') + captionBase_ : captionBase_);
}

void TfrmMain::showTexts()
{
    const qb::Question& question = store_.Current();
    const std::pair<QLineEdit*, const std::string&> fields[] = {{EditQuestion, question.QuestionText},
                                                                 {Editv1, question.Variant1},
                                                                 {Editv2, question.Variant2},
                                                                 {Editv3, question.Variant3}};
    for (const auto& [field, text] : fields) {
        field->setText(fromStd(text));
        // setText leaves the cursor at the end, which scrolls a text wider
        // than its field to its last words; it is read from its first.
        field->setCursorPosition(0);
    }
}

void TfrmMain::setNumberText(const QString& text)
{
    lblNumber->setText(text);
    const int player = text.toInt() > qb::kQuestionCount / 2 ? 2 : 1;
    lblBoard->setText(QStringLiteral("— поле игрока %1 (%2)").arg(player).arg(player == 1 ? QStringLiteral("левое")
                                                                                          : QStringLiteral("правое")));
    // The label grows with its number, never below its designed width.
    lblNumber->resize(std::max(kNumberLabelWidth, lblNumber->fontMetrics().horizontalAdvance(text)),
                      lblNumber->height());
}

void TfrmMain::uncheckVariants()
{
    // An exclusive group refuses to uncheck its checked button.
    variantGroup_->setExclusive(false);
    for (QAbstractButton* radio : variantGroup_->buttons())
        radio->setChecked(false);
    variantGroup_->setExclusive(true);
    fixVariantTabStop();
}
