/*
 * Builds the main window's controls in code. buildFormKelvaron sizes the form, chooses its font
 * and creates the tab widget, then hands each of the eight pages, in tab order, to its own
 * builder, which creates that page's controls and stores them in the FormKelvaronWidgets it is
 * given. Every control comes from make, which gives it a parent and the object name of its
 * component, so the Qt parent chain owns the controls and the returned struct only holds pointers
 * to them. The shared helpers fix the common look: field widths, captions with buddies, grids of
 * fixed row height and read-only explanatory memos. Labels, buttons and tabs get no text here,
 * except the version label.
 */
#include "gui/FormKelvaronWidgets.h"

#include "core/design/Limits.h"
#include "gui/ClickableLabel.h"
#include "gui/Pictures.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>

#include <initializer_list>
#include <numeric>

namespace kelvaron::gui {
namespace {

// The form's smallest and initial client size in pixels; buildFormKelvaron passes both to
// setMinimumSize and to resize, so the window opens at its minimum size.
constexpr int kClientWidth = 674;
constexpr int kClientHeight = 425;
// Height of every grid row and of every grid header, so a header line and a data line take the
// same room.
constexpr int kGridRowHeight = 24;
// Width shared by the short number fields: the counts, the ratio, the sum, the block sizes and the
// per-stratum sample size.
constexpr int kNumberFieldWidth = 80;
// Pixel side passed to programEmblem for the built-in logo; the maker's logo on the info page uses
// kMakerLogoSide instead.
constexpr int kEmblemSide = 112;
constexpr int kMakerLogoSide = 72;

// Creates a Widget with `parent`, so Qt deletes it together with its parent, and names it after
// its component from a Latin-1 literal.
template <typename Widget> Widget* make(QWidget* parent, const char* name) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A line edit of fixed width; with the default width of 0, or any width below 1, the layout
// decides the width instead.
QLineEdit* edit(QWidget* parent, const char* name, int width = 0) {
    auto* field = make<QLineEdit>(parent, name);
    if (width > 0)
        field->setFixedWidth(width);
    return field;
}

// The caption of `field`: its access key (an "&" in a translated caption) moves the focus to the field.
QLabel* labelFor(QWidget* parent, const char* name, QWidget* field) {
    auto* label = make<QLabel>(parent, name);
    label->setBuddy(field);
    return label;
}

// A label above its field, as the fields below the grids are arranged.
QVBoxLayout* captionAbove(QWidget* parent, const char* labelName, QWidget* field) {
    // The 2-pixel spacing keeps a label close to its field. The layout is returned without a
    // parent, so the caller must add it to a parent layout, which then owns it.
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(labelFor(parent, labelName, field));
    column->addWidget(field);
    return column;
}

// A grid of whole-row selection without editing in place; rows and header are 24 pixels high.
QTableWidget* grid(QWidget* parent, const char* name, std::initializer_list<int> columnWidths) {
    auto* table = make<QTableWidget>(parent, name);
    table->setColumnCount(static_cast<int>(columnWidths.size()));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The vertical bar is always shown and the horizontal bar never is, so the fixed width below
    // can count the bar's width once and the columns never need sideways scrolling.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Row headers are hidden, but their fixed section size still sets each row's height to
    // kGridRowHeight.
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(kGridRowHeight);
    auto* header = table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setFixedHeight(kGridRowHeight);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    int column = 0;
    for (const int width : columnWidths)
        table->setColumnWidth(column++, width);
    // The fixed width is the sum of the columns plus the frame on both sides plus the scroll bar.
    // For the arms grid {64, 340, 182}, that is 586 pixels plus those extras, so no column is cut
    // off and none stretches.
    const int columns = std::accumulate(columnWidths.begin(), columnWidths.end(), 0);
    table->setFixedWidth(columns + 2 * table->frameWidth() + table->verticalScrollBar()->sizeHint().width());
    return table;
}

// An explanatory text: read-only, word-wrapped, in Arial on a slightly darker ground.
QPlainTextEdit* explanation(QWidget* parent, const char* name) {
    auto* memo = make<QPlainTextEdit>(parent, name);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(13);
    memo->setFont(font);
    QPalette palette = memo->palette();
    // darker(104) divides the window colour's value by 1.04, so a value of 240 becomes about 231
    // and the memo stands slightly apart from the page.
    palette.setColor(QPalette::Base, palette.color(QPalette::Window).darker(104));
    memo->setPalette(palette);
    return memo;
}

QLabel* picture(QWidget* parent, const char* name, const QPixmap& pixmap) {
    auto* image = make<QLabel>(parent, name);
    image->setPixmap(pixmap);
    // The label is fixed to the pixmap's size, so the layout neither scales nor stretches the
    // picture.
    image->setFixedSize(pixmap.size());
    return image;
}

QWidget* addPage(QTabWidget* pages, const char* name) {
    auto* page = make<QWidget>(pages, name);
    // The tab gets an empty title. A page's index is the order of these calls, which
    // buildFormKelvaron keeps.
    pages->addTab(page, QString());
    return page;
}

void buildDesignPage(QWidget* page, FormKelvaronWidgets& w, const QPixmap& logo) {
    auto* layout = new QGridLayout(page);
    // Column 1 is at least as wide as the 330-pixel name field. Column 2 holds the logo across
    // rows 0 to 6 and takes the spare width, and row 7 takes the spare height, so the fields stay
    // at the top left.
    layout->setColumnMinimumWidth(1, 330);
    w.editStudName = edit(page, "EditStudName", 330);
    w.editAnz = edit(page, "EditAnz", kNumberFieldWidth);
    w.editArme = edit(page, "EditArme", kNumberFieldWidth);
    w.checkBoxZentren = make<QCheckBox>(page, "CheckBoxZentren"); // created in the order of the focus chain
    w.editZentren = edit(page, "EditZentren", kNumberFieldWidth);
    w.checkBoxStrata = make<QCheckBox>(page, "CheckBoxStrata");
    w.editFaktoren = edit(page, "EditFaktoren", kNumberFieldWidth);
    layout->addWidget(labelFor(page, "LabelStudName", w.editStudName), 0, 0);
    layout->addWidget(w.editStudName, 0, 1, Qt::AlignLeft);
    layout->addWidget(labelFor(page, "LabelSampleSizePlanned", w.editAnz), 1, 0);
    layout->addWidget(w.editAnz, 1, 1, Qt::AlignLeft);
    layout->addWidget(labelFor(page, "LabelArmCount", w.editArme), 2, 0);
    layout->addWidget(w.editArme, 2, 1, Qt::AlignLeft);
    // The check boxes span both the label column and the field column, because each carries its
    // own caption.
    layout->addWidget(w.checkBoxZentren, 3, 0, 1, 2);
    layout->addWidget(labelFor(page, "LabelCenterCount", w.editZentren), 4, 0);
    layout->addWidget(w.editZentren, 4, 1, Qt::AlignLeft);
    layout->addWidget(w.checkBoxStrata, 5, 0, 1, 2);
    layout->addWidget(labelFor(page, "LabelFactorCount", w.editFaktoren), 6, 0);
    layout->addWidget(w.editFaktoren, 6, 1, Qt::AlignLeft);
    layout->addWidget(w.imageLogo1 = picture(page, "ImageLogo1", logo), 0, 2, 7, 1,
                      Qt::AlignRight | Qt::AlignTop);
    layout->setRowStretch(7, 1);
    layout->setColumnStretch(2, 1);
    layout->setVerticalSpacing(10);
}

void buildArmsPage(QWidget* page, FormKelvaronWidgets& w) {
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(w.stringGridArme = grid(page, "StringGridArme", {64, 340, 182}), 1);
    auto* fields = new QHBoxLayout;
    w.editCArm = edit(page, "EditCArm", 64);
    // The arm number field only shows the selected row's number and cannot be edited; the first
    // field on the centres page and on the strata page is disabled the same way.
    w.editCArm->setEnabled(false);
    fields->addLayout(captionAbove(page, "LabelArm", w.editCArm));
    fields->addLayout(captionAbove(page, "LabelArmDescr", w.editCBeschr = edit(page, "EditCBeschr", 340)));
    fields->addLayout(
        captionAbove(page, "LabelRatio", w.editCRatio = edit(page, "EditCRatio", kNumberFieldWidth)));
    fields->addStretch();
    layout->addLayout(fields);
}

void buildCentersPage(QWidget* page, FormKelvaronWidgets& w) {
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    // Wider first and last columns than the 64 pixels of the arms grid, so that "Zentrum 10" and the heading
    // "Geplante Fallzahl" are not cut off.
    top->addWidget(w.stringGridZentren = grid(page, "StringGridZentren", {84, 60, 262, 112}));
    auto* sum = new QVBoxLayout;
    w.editSumme = edit(page, "EditSumme", kNumberFieldWidth);
    // The sum is shown, not typed: the field is read-only but, unlike a disabled field, its text
    // can still be selected.
    w.editSumme->setReadOnly(true);
    sum->addLayout(captionAbove(page, "LabelCenterSum", w.editSumme));
    sum->addStretch();
    top->addLayout(sum);
    // The stretch after the grid and the sum column keeps both at their fixed widths on the left.
    top->addStretch();
    layout->addLayout(top, 1);
    auto* fields = new QHBoxLayout;
    w.editAZentrum = edit(page, "EditAZentrum", 84);
    w.editAZentrum->setEnabled(false);
    fields->addLayout(captionAbove(page, "LabelCenter", w.editAZentrum));
    fields->addLayout(captionAbove(page, "LabelCenterId", w.editANummer = edit(page, "EditANummer", 60)));
    fields->addLayout(captionAbove(page, "LabelCenterDescr", w.editABeschr = edit(page, "EditABeschr", 262)));
    fields->addLayout(
        captionAbove(page, "LabelSampleSize", w.editAFallzahl = edit(page, "EditAFallzahl", 112)));
    fields->addStretch();
    layout->addLayout(fields);
}

void buildStrataPage(QWidget* page, FormKelvaronWidgets& w) {
    auto* layout = new QVBoxLayout(page);
    auto* grids = new QHBoxLayout;
    auto* factors = new QVBoxLayout;
    // The factors grid and the levels grid stand side by side, each above its own row of fields,
    // with 12 pixels between them; the per-stratum sample size row runs below both.
    factors->addWidget(w.stringGridFaktoren = grid(page, "StringGridFaktoren", {64, 120, 96, 48}), 1);
    auto* factorFields = new QHBoxLayout;
    w.editFFaktor = edit(page, "EditFFaktor", 64);
    w.editFFaktor->setEnabled(false);
    factorFields->addLayout(captionAbove(page, "LabelFactor", w.editFFaktor));
    factorFields->addLayout(
        captionAbove(page, "LabelFactorName", w.editFName = edit(page, "EditFName", 120)));
    factorFields->addLayout(
        captionAbove(page, "LabelFactorVariable", w.editFVariable = edit(page, "EditFVariable", 96)));
    factorFields->addLayout(
        captionAbove(page, "LabelFactorLevels", w.editFStufen = edit(page, "EditFStufen", 48)));
    factorFields->addStretch();
    factors->addLayout(factorFields);
    grids->addLayout(factors);
    grids->addSpacing(12);
    auto* levels = new QVBoxLayout;
    levels->addWidget(w.stringGridStufen = grid(page, "StringGridStufen", {64, 48, 128}), 1);
    auto* levelFields = new QHBoxLayout;
    w.editSStufe = edit(page, "EditSStufe", 64);
    w.editSStufe->setEnabled(false);
    levelFields->addLayout(captionAbove(page, "LabelLevel", w.editSStufe));
    levelFields->addLayout(captionAbove(page, "LabelLevelCode", w.editSCode = edit(page, "EditSCode", 48)));
    levelFields->addLayout(
        captionAbove(page, "LabelLevelLabel", w.editSBezeichnung = edit(page, "EditSBezeichnung", 128)));
    levelFields->addStretch();
    levels->addLayout(levelFields);
    grids->addLayout(levels);
    grids->addStretch();
    layout->addLayout(grids, 1);
    auto* perStratum = new QHBoxLayout;
    w.editStratumFallzahl = edit(page, "EditStratumFallzahl", kNumberFieldWidth);
    perStratum->addWidget(labelFor(page, "LabelStratumFallzahl", w.editStratumFallzahl));
    perStratum->addWidget(w.editStratumFallzahl);
    // A hint beside the field, with no buddy and no pointer kept in `w`.
    perStratum->addWidget(make<QLabel>(page, "LabelStratumFallzahlHint"));
    perStratum->addStretch();
    layout->addLayout(perStratum);
}

void buildBlocksPage(QWidget* page, FormKelvaronWidgets& w) {
    auto* layout = new QVBoxLayout(page);
    // A plain heading above the two block size choices; no pointer to it is kept.
    layout->addWidget(make<QLabel>(page, "LabelBlockSize"));
    auto* sizes = new QGridLayout;
    // Row 0 pairs the first radio button with one size, and row 1 pairs the second with a from-to
    // pair; the stretch in column 4 keeps them at the left.
    sizes->addWidget(w.radioButton1 = make<QRadioButton>(page, "RadioButton1"), 0, 0);
    sizes->addWidget(w.editFix = edit(page, "EditFix", kNumberFieldWidth), 0, 1);
    sizes->addWidget(w.radioButton2 = make<QRadioButton>(page, "RadioButton2"), 1, 0);
    sizes->addWidget(w.editVon = edit(page, "EditVon", kNumberFieldWidth), 1, 1);
    w.editBis = edit(page, "EditBis", kNumberFieldWidth);
    sizes->addWidget(labelFor(page, "LabelTo", w.editBis), 1, 2);
    sizes->addWidget(w.editBis, 1, 3);
    sizes->setColumnStretch(4, 1);
    layout->addLayout(sizes);
    layout->addSpacing(8);
    // The memo takes the page's spare height, and its pointer is not kept in `w`.
    layout->addWidget(explanation(page, "Memo2"), 1);
    auto* planCheck = new QHBoxLayout;
    planCheck->addWidget(w.bitBtnPlanCheck = make<QPushButton>(page, "BitBtnPlanCheck"));
    planCheck->addStretch();
    layout->addLayout(planCheck);
}

void buildRandomGeneratorPage(QWidget* page, FormKelvaronWidgets& w) {
    auto* layout = new QVBoxLayout(page);
    w.editZZ = edit(page, "EditZZ", 120);
    // The seed field cannot be typed into; buttonZZ stands beside it.
    w.editZZ->setReadOnly(true);
    layout->addWidget(labelFor(page, "LabelStartValue", w.editZZ));
    auto* seed = new QHBoxLayout;
    seed->addWidget(w.editZZ);
    seed->addWidget(w.buttonZZ = make<QPushButton>(page, "ButtonZZ"));
    seed->addSpacing(12);
    seed->addWidget(w.labelMinMaxSeed = make<QLabel>(page, "LabelMinMaxSeed"));
    seed->addStretch();
    layout->addLayout(seed);
    layout->addSpacing(8);
    layout->addWidget(explanation(page, "Memo1"), 1);
    layout->addSpacing(8);
    layout->addWidget(w.checkBoxCodes = make<QCheckBox>(page, "CheckBoxCodes"));
    auto* prefix = new QHBoxLayout;
    prefix->addWidget(w.radioButtonPrefixNone = make<QRadioButton>(page, "RadioButtonPrefixNone"));
    prefix->addWidget(w.radioButtonPrefixText = make<QRadioButton>(page, "RadioButtonPrefixText"));
    prefix->addWidget(w.editCodePrefix = edit(page, "EditCodePrefix", 96));
    // At most 12 characters can be typed into the prefix.
    w.editCodePrefix->setMaxLength(12);
    prefix->addWidget(w.radioButtonPrefixCenter = make<QRadioButton>(page, "RadioButtonPrefixCenter"));
    prefix->addStretch();
    layout->addLayout(prefix);
    auto* length = new QHBoxLayout;
    w.spinEditCodeLength = make<QSpinBox>(page, "SpinEditCodeLength");
    // The range comes from limits, so the spin box offers no length outside kMinCodeLength to
    // kMaxCodeLength.
    w.spinEditCodeLength->setRange(limits::kMinCodeLength, limits::kMaxCodeLength);
    length->addWidget(w.labelCodeLength = labelFor(page, "LabelCodeLength", w.spinEditCodeLength));
    length->addWidget(w.spinEditCodeLength);
    length->addSpacing(12);
    length->addWidget(w.checkBoxOpenLabel = make<QCheckBox>(page, "CheckBoxOpenLabel"));
    length->addStretch();
    layout->addLayout(length);
}

// The mark shown above a test list: bold and red, so that it is never taken for the real list.
QLabel* testListMark(QWidget* page) {
    auto* label = make<QLabel>(page, "LabelTestListShown");
    // Plain text, so any markup-like characters in the translated mark are shown exactly as typed.
    label->setTextFormat(Qt::PlainText);
    QFont markFont = label->font();
    markFont.setBold(true);
    label->setFont(markFont);
    QPalette markPalette = label->palette();
    markPalette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(markPalette);
    // Hidden at first; it is shown only while a test list is displayed.
    label->hide();
    return label;
}

void buildListPage(QWidget* page, FormKelvaronWidgets& w) {
    auto* layout = new QHBoxLayout(page);
    auto* shown = new QVBoxLayout;
    shown->addWidget(w.labelTestListShown = testListMark(page));
    w.richEditList = make<ListView>(page, "RichEditList");
    w.richEditList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The system's fixed-pitch font at 13 pixels, so the columns of the list line up.
    QFont listFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    listFont.setPixelSize(13);
    w.richEditList->setFont(listFont);
    shown->addWidget(w.richEditList, 1);
    layout->addLayout(shown, 1);
    auto* commands = new QVBoxLayout;
    commands->addWidget(w.bitBtnStart = make<QPushButton>(page, "BitBtnStart"));
    commands->addWidget(w.bitBtnTestList = make<QPushButton>(page, "BitBtnTestList"));
    commands->addWidget(w.checkBoxBlocks = make<QCheckBox>(page, "CheckBoxBlocks"));
    commands->addWidget(w.checkBoxSeed = make<QCheckBox>(page, "CheckBoxSeed"));
    commands->addStretch();
    commands->addWidget(w.bitBtnExport = make<QPushButton>(page, "BitBtnExport"));
    commands->addWidget(w.bitBtnReport = make<QPushButton>(page, "BitBtnReport"));
    commands->addWidget(w.bitBtnPrint = make<QPushButton>(page, "BitBtnPrint"));
    commands->addWidget(w.bitBtnClipboard = make<QPushButton>(page, "BitBtnClipboard"));
    layout->addLayout(commands);
}

// A label that looks and acts like a link: blue, underlined, the pointing hand.
ClickableLabel* link(QWidget* page, const char* name) {
    auto* label = make<ClickableLabel>(page, name);
    QFont linkFont = label->font();
    linkFont.setUnderline(true);
    label->setFont(linkFont);
    QPalette linkPalette = label->palette();
    linkPalette.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(linkPalette);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

void buildInfoPage(QWidget* page, FormKelvaronWidgets& w, const QPixmap& logo) {
    auto* layout = new QGridLayout(page);
    // The maker's logo sits on the left across rows 0 to 3, the company lines and links in column
    // 1, and the program logo on the right; column 1 and row 3 take the spare room.
    layout->addWidget(w.imageLogo = picture(page, "ImageLogo", makerLogo(kMakerLogoSide)), 0, 0, 4, 1,
                      Qt::AlignTop);
    auto* company = make<QLabel>(page, "LabelCompany1");
    QFont companyFont = company->font();
    companyFont.setBold(true);
    companyFont.setPixelSize(16);
    company->setFont(companyFont);
    layout->addWidget(company, 0, 1);
    layout->addWidget(make<QLabel>(page, "LabelCompany2"), 1, 1);
    layout->addWidget(w.labelWWW = link(page, "LabelWWW"), 2, 1, Qt::AlignLeft);
    auto* program = new QVBoxLayout;
    program->addWidget(w.labelVersion = make<QLabel>(page, "LabelVersion"));
    w.labelVersion->setTextFormat(Qt::PlainText);
    // The literal is joined with KELVARON_VERSION at compile time and shown as plain text.
    w.labelVersion->setText(QStringLiteral("Version " KELVARON_VERSION));
    program->addWidget(w.labelManual = link(page, "LabelManual"), 0, Qt::AlignLeft);
    program->addStretch();
    layout->addLayout(program, 3, 1);
    layout->addWidget(w.imageLogo2 = picture(page, "ImageLogo2", logo), 0, 2, 4, 1,
                      Qt::AlignRight | Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6); // the grid sets only its horizontal spacing, which a nested row does not inherit
    buttons->addWidget(w.bitBtnSelftest = make<QPushButton>(page, "BitBtnSelftest"));
    buttons->addWidget(w.bitBtnValidate = make<QPushButton>(page, "BitBtnValidate"));
    buttons->addStretch();
    layout->addLayout(buttons, 4, 0, 1, 3, Qt::AlignBottom);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(3, 1);
    layout->setHorizontalSpacing(16);
}

QPushButton* button(QWidget* form, const char* name, QStyle::StandardPixmap icon) {
    auto* result = make<QPushButton>(form, name);
    // The icon comes from the form's current style.
    result->setIcon(form->style()->standardIcon(icon));
    return result;
}

} // namespace

FormKelvaronWidgets buildFormKelvaron(QWidget& form) {
    FormKelvaronWidgets w;
    // The default size is the smallest: the list view and the explanatory texts grow with the window.
    form.setMinimumSize(kClientWidth, kClientHeight);
    form.resize(kClientWidth, kClientHeight);
    // A 13-pixel font for the whole form. Child controls inherit it unless they set their own, as
    // the memos, the list view and some labels do.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(13);
    // Where "MS Sans Serif" is missing, Arial (or a font of its metrics) keeps the texts in their space.
    if (!QFontInfo(font).exactMatch())
        font.setFamily(QStringLiteral("Arial"));
    form.setFont(font);

    // The logo file's picture where one loads, otherwise the built-in emblem. value_or takes its
    // argument by value, so the emblem is drawn even when the file's picture is used.
    const QPixmap logo = logoFilePicture().value_or(programEmblem(kEmblemSide));
    // The pages are added in this order, which is the order of the tabs and of Back and Next.
    w.pageControl1 = make<QTabWidget>(&form, "PageControl1");
    buildDesignPage(addPage(w.pageControl1, "TabSheetDesign"), w, logo);
    buildArmsPage(addPage(w.pageControl1, "TabSheetArme"), w);
    buildCentersPage(addPage(w.pageControl1, "TabSheetZentren"), w);
    buildStrataPage(addPage(w.pageControl1, "TabSheetStrata"), w);
    buildBlocksPage(addPage(w.pageControl1, "TabSheetBlock"), w);
    buildRandomGeneratorPage(addPage(w.pageControl1, "TabSheetZufall"), w);
    buildListPage(addPage(w.pageControl1, "TabSheetListe"), w);
    buildInfoPage(addPage(w.pageControl1, "TabSheetInfo"), w, logo);

    auto* layout = new QVBoxLayout(&form);
    // 8-pixel margins around the tabs and the two button rows.
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(w.pageControl1, 1);
    auto* navigation = new QHBoxLayout;
    navigation->addStretch();
    // The stretch before them pushes Back and Next to the right.
    navigation->addWidget(w.bitBtnBack = button(&form, "BitBtnBack", QStyle::SP_ArrowBack));
    navigation->addWidget(w.bitBtnNext = button(&form, "BitBtnNext", QStyle::SP_ArrowForward));
    // The picture of "weiter" stands to the right of its caption.
    w.bitBtnNext->setLayoutDirection(Qt::RightToLeft);
    layout->addLayout(navigation);
    auto* files = new QHBoxLayout;
    // Load and Save stand at the left, and the stretch sends Close to the right.
    files->addWidget(w.bitBtnLoad = button(&form, "BitBtnLoad", QStyle::SP_DialogOpenButton));
    files->addWidget(w.bitBtnSave = button(&form, "BitBtnSave", QStyle::SP_DialogSaveButton));
    files->addStretch();
    files->addWidget(w.bitBtnClose = button(&form, "BitBtnClose", QStyle::SP_DialogCloseButton));
    layout->addLayout(files);
    return w;
}

} // namespace kelvaron::gui
