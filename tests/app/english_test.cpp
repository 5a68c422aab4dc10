// The window in English: which locales install the translation, and that in English every
// caption is translated and fits its control, in each layout and in every view and mode.
// Each test puts the C locale's choice (no translation) back, so the rest of the suite runs
// in Swedish.

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/translation.h"
#include "program_fixture.h"
#include "ui/form.h"
#include "ui/surface.h"

namespace {

// translate() hands back the source text when no installed translator knows it, so the same call
// yields English or Swedish according to what is installed.
QString english(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}

// ---------------------------------------------------------------------------------------------
// Choosing the translation

struct LocaleCase {
    const char* locale;
    bool english;
};
// GoogleTest finds this by argument type and names the locale in a failure, where it would
// otherwise print the struct's bytes.
void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << c.locale;
}

// Covers installTranslation by its return value and by what a lookup gives afterwards. The
// translator belongs to the application, which outlives a test, hence the TearDown.
class InstallTranslationTest : public ::testing::TestWithParam<LocaleCase> {
  protected:
    void TearDown() override { trindel::installTranslation(qtApp(), QLocale::c()); }
};

TEST_P(InstallTranslationTest, InstallsEnglishForEveryLocaleButSwedishAndC) {
    const LocaleCase& c = GetParam();
    EXPECT_EQ(trindel::installTranslation(qtApp(), QLocale(QString::fromLatin1(c.locale))),
              c.english);
    // Two contexts are looked up, one of the form's captions and one of the refusals, so a
    // translation that lacks either is noticed.
    EXPECT_EQ(english("frmTrindel", "Parametrar"), c.english ? "Parameters" : "Parametrar");
    EXPECT_EQ(english("Refusal", "En differens är för stor."),
              c.english ? "A difference is too large." : "En differens är för stor.");
}

INSTANTIATE_TEST_SUITE_P(Locales, InstallTranslationTest,
                         ::testing::Values(LocaleCase{"sv_SE", false}, LocaleCase{"sv_FI", false},
                                           LocaleCase{"C", false}, LocaleCase{"POSIX", false},
                                           LocaleCase{"en_US", true}, LocaleCase{"en_GB", true},
                                           LocaleCase{"de_DE", true}),
                         [](const ::testing::TestParamInfo<LocaleCase>& info) {
                             // GoogleTest allows letters, digits and underscores in a test name,
                             // so "sv_SE" can serve as it stands; "sv-SE" could not.
                             return std::string(info.param.locale);
                         });

// A plain TEST_F on a parameterised fixture: it runs once and has no parameter, so GetParam must
// not be called here.
TEST_F(InstallTranslationTest, ASecondCallReplacesTheFirst) {
    // Counts the translators that are direct children of the application. The checks compare with
    // the count at the start, so other translators do no harm.
    const auto translators = [] {
        return qtApp().findChildren<QTranslator*>(Qt::FindDirectChildrenOnly).size();
    };
    const qsizetype before = translators();
    ASSERT_TRUE(trindel::installTranslation(qtApp(), QLocale(QStringLiteral("en_US"))));
    ASSERT_TRUE(trindel::installTranslation(qtApp(), QLocale(QStringLiteral("en_GB"))));
    // Two English installs may add one translator between them; a second would mean that the first
    // was left behind.
    EXPECT_EQ(translators(), before + 1);
    EXPECT_EQ(english("frmTrindel", "Startvärden"), "Initial values");
    // Swedish needs no translator, so this call must remove the English one and report false,
    // after which the lookup falls back to the source text.
    EXPECT_FALSE(trindel::installTranslation(qtApp(), QLocale(QStringLiteral("sv_SE"))));
    EXPECT_EQ(translators(), before);
    EXPECT_EQ(english("frmTrindel", "Startvärden"), "Startvärden");
}

// ---------------------------------------------------------------------------------------------
// The window in English

bool hasSwedishLetter(const QString& text) {
    // Catches Swedish even in a text put together from parts, but not a word without these
    // letters, such as "Parametrar"; isUntranslatedSource is there for those.
    static const QRegularExpression swedish(QStringLiteral("[åäöÅÄÖ]"));
    return text.contains(swedish);
}

// The texts a control shows or says.
std::vector<QString> textsOf(const QWidget* w) {
    // The accessible name and description are included because a screen reader speaks them though
    // the window doesn't show them. Texts may be empty, which the callers' checks pass over.
    std::vector<QString> texts = {w->accessibleName(), w->accessibleDescription()};
    if (auto* label = qobject_cast<const QLabel*>(w))
        texts.push_back(label->text());
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        texts.push_back(button->text());
    if (auto* frame = qobject_cast<const QGroupBox*>(w))
        texts.push_back(frame->title());
    if (w->isWindow())
        texts.push_back(w->windowTitle());
    return texts;
}

// The letter after a caption's single ampersand, if it has one.
QChar mnemonicOf(const QString& caption) {
    // Stops one short of the end, so a lone ampersand that closes the text counts for nothing. The
    // letter is lowered because Alt+P and Alt+p are the same key.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (caption[i + 1] != u'&')
                return caption[i + 1].toLower();
            // A doubled ampersand is a literal one, and both are stepped over. In "R&&D &Pause"
            // the pair is skipped and the result is 'p'; without the step the second ampersand
            // would make it 'd'.
            ++i;
        }
    }
    return {};
}

// One string of the English translation file.
struct Entry {
    QString context, source, translation;
};

const std::vector<Entry>& englishEntries() {
    // The file is parsed once, at the first call, and the list then lives as long as the program.
    // A failure to open or read it is therefore reported in the test that happens to call first.
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> read;
        QFile file(QStringLiteral(TRINDEL_ENGLISH_TS));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << TRINDEL_ENGLISH_TS;
        QXmlStreamReader ts(&file);
        // Kept outside the loop because a context's name comes once, before its messages: the
        // context carries over from message to message while source and translation are
        // overwritten.
        Entry entry;
        while (!ts.atEnd()) {
            if (ts.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (ts.name() == u"name") {
                entry.context = ts.readElementText();
            } else if (ts.name() == u"source") {
                entry.source = ts.readElementText();
            } else if (ts.name() == u"translation") {
                // The translation closes a message, so the entry is stored here, which relies on
                // the source coming before it. readElementText raises an error on a nested
                // element, and the check after the loop reports it.
                entry.translation = ts.readElementText();
                read.push_back(entry);
            }
        }
        // atEnd() is also true after an error, so a damaged file would otherwise look like a short
        // one.
        EXPECT_FALSE(ts.hasError()) << ts.errorString().toStdString();
        return read;
    }();
    return entries;
}

// A Swedish source text shown as it stands where its English differs: a text that bypassed
// the translation. (A text some translation also reads, "Rotation", counts as English.)
bool isUntranslatedSource(const QString& text) {
    // Sources and translations go into two sets, without regard to context, built once from the
    // whole file.
    static const auto sets = [] {
        std::pair<QSet<QString>, QSet<QString>> s;
        for (const Entry& e : englishEntries()) {
            s.first.insert(e.source);
            s.second.insert(e.translation);
        }
        return s;
    }();
    // "Parametrar" is a source and nobody's translation, so it is reported; "Rotation" is in both
    // sets and passes. The whole text must match, so a source with a number filled in escapes this
    // check.
    return sets.first.contains(text) && !sets.second.contains(text);
}

// The messages the message line can show, in English, with the longest values their
// placeholders take: a field's caption for a message that begins with one, else a number.
std::vector<QString> messageLineTexts(const std::vector<QString>& captions) {
    std::vector<QString> messages;
    for (const Entry& e : englishEntries()) {
        const bool messageContext = e.context == u"Refusal" || e.context == u"trindel::frmProgram";
        // The Refusal context also holds field captions, such as "Läge (grader)", and the
        // program's holds button texts. The closing full stop tells the sentences from these.
        if (!messageContext || !e.source.endsWith(u'.'))
            continue;
        // A message that begins with %1 is made once for each caption. Others are made once with
        // "1000", which changes nothing where there is no placeholder.
        const std::vector<QString> firsts =
            e.source.startsWith(u"%1") ? captions : std::vector<QString>{QStringLiteral("1000")};
        for (const QString& first : firsts) {
            QString text = e.translation;
            // "%1 of arm %2 is too large." with the caption "Length (mm)" becomes "Length (mm) of
            // arm 2 is too large."
            text.replace(QStringLiteral("%1"), first).replace(QStringLiteral("%2"), "2");
            messages.push_back(text);
        }
    }
    return messages;
}

struct Screen {
    const char* name;
    QSize size;
};
void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.size.width() << "x" << s.size.height();
}

// Runs the program in English on one screen size for each parameter. The tests bring the window
// into some view and mode and then call expectEnglish, which joins three checks: the language, the
// fit of each shown caption, and the clearance between texts on pictures. They read the live
// widgets, so they hold just for the state at the time of the call.
class EnglishWindowTest : public ProgramTest, public ::testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override {
        // The default locale is kept because a test may change it, and TearDown puts it back.
        localeBefore_ = QLocale();
        // Installed before the window is made: a text that a control already holds doesn't change
        // merely because a translator arrives.
        ASSERT_TRUE(trindel::installTranslation(qtApp(), QLocale(QStringLiteral("en_US"))));
        start(GetParam().size);
    }
    void TearDown() override {
        // The window goes first, while the translation and locale it was running with are still in
        // place.
        program.reset();
        trindel::installTranslation(qtApp(), QLocale::c());
        QLocale::setDefault(localeBefore_);
    }
    QLocale localeBefore_;

    std::vector<QRadioButton*> optionsIn(const char* frame) const {
        const QList<QRadioButton*> found = ctl<QWidget>(frame)->findChildren<QRadioButton*>();
        return {found.begin(), found.end()};
    }

    std::vector<QWidget*> controls() const {
        std::vector<QWidget*> all = {program->mainForm.get()};
        for (QWidget* w : program->mainForm->findChildren<QWidget*>()) {
            // Controls without an object name are left out, so their texts go unchecked and each
            // failure can name its control.
            if (!w->objectName().isEmpty())
                all.push_back(w);
        }
        return all;
    }

    // Every text of every control, shown or not, is English.
    void expectTranslated(const std::string& mode) const {
        // Hidden controls count here, unlike in expectFitting, since their texts may come into
        // view later.
        for (const QWidget* w : controls()) {
            for (const QString& text : textsOf(w)) {
                // The two checks complete each other: this one sees Swedish letters inside
                // composed texts, the next sees whole Swedish captions that have no such letter.
                EXPECT_FALSE(hasSwedishLetter(text))
                    << mode << ": " << w->objectName().toStdString() << " says \""
                    << text.toStdString() << "\"";
                EXPECT_FALSE(isUntranslatedSource(text))
                    << mode << ": " << w->objectName().toStdString() << " says \""
                    << text.toStdString() << "\" in Swedish";
            }
        }
    }

    // What a caption needs of its control, and what the control gives it.
    static void expectFits(const QWidget* w, const std::string& where) {
        const std::string name = where + w->objectName().toStdString();
        auto* label = qobject_cast<const QLabel*>(w);
        // An empty label shows nothing, so neither its size nor its place matters.
        if (label && label->text().isEmpty())
            return;
        if (label && label->wordWrap()) {
            // A wrapping label grows downwards, so the question is whether the lines it needs at
            // its present width fit its height.
            EXPECT_LE(label->heightForWidth(label->width()), label->height())
                << name << " \"" << label->text().toStdString() << "\"";
        } else if (label || qobject_cast<const QAbstractButton*>(w)) {
            const QString text =
                label ? label->text() : qobject_cast<const QAbstractButton*>(w)->text();
            // The size hint covers more than the text: margins, and the indicator of a check box
            // or radio button.
            EXPECT_LE(w->sizeHint().width(), w->width())
                << name << " \"" << text.toStdString() << "\"";
        }
        if (auto* frame = qobject_cast<const QGroupBox*>(w); frame && !frame->title().isEmpty()) {
            // The title stands on the border, a few pixels in from either end.
            const int titleWidth =
                frame->fontMetrics().horizontalAdvance(trindel::ui::plainCaption(frame->title())) +
                2 * 8;
            // With the 16 pixels for both ends, a title 84 pixels wide needs a frame of at least
            // 100.
            EXPECT_LE(titleWidth, frame->width())
                << name << " \"" << frame->title().toStdString() << "\"";
        }
        // A caption stays inside everything that holds it, up to the window.
        if (label || qobject_cast<const QAbstractButton*>(w)) {
            // Each ancestor is tried in turn, because a child widget is clipped by every one of
            // them, not just by its parent. The window is the last to be tried.
            for (const QWidget* holder = w->parentWidget(); holder;
                 holder = holder->parentWidget()) {
                const QRect place(w->mapTo(holder, QPoint(0, 0)), w->size());
                EXPECT_TRUE(holder->rect().contains(place))
                    << name << " sticks out of " << holder->objectName().toStdString();
                if (holder->isWindow())
                    break;
            }
        }
    }

    // Every shown control fits its caption, and no two shown captions share a mnemonic.
    void expectFitting(const std::string& mode) const {
        std::map<QChar, std::string> mnemonics;
        for (const QWidget* w : controls()) {
            // isVisibleTo tells whether a control would show if the form did, so the form itself
            // need not be on screen. The form would fail that test while unshown, hence the
            // exception for windows.
            if (!w->isVisibleTo(program->mainForm.get()) && !w->isWindow())
                continue;
            expectFits(w, mode + ": ");
            for (const QString& text : textsOf(w)) {
                const QChar key = mnemonicOf(text);
                if (key.isNull())
                    continue;
                // emplace leaves an earlier entry alone: fresh is then false and at points to the
                // control that took the key first. Hidden controls were passed over above, so
                // views that are never shown together may share a letter.
                const auto [at, fresh] = mnemonics.emplace(key, w->objectName().toStdString());
                EXPECT_TRUE(fresh) << mode << ": Alt+" << QString(key).toStdString() << " of "
                                   << w->objectName().toStdString() << " and of " << at->second;
            }
        }
    }

    // The texts lying on a picture (axis captions, tick and end labels, the legend, the torus
    // labels and check boxes) keep clear of each other once they have taken their English size.
    void expectNoOverlapOnPictures(const std::string& mode) const {
        for (const auto* surface :
             program->mainForm->findChildren<trindel::ui::DrawingSurface*>()) {
            if (!surface->isVisibleTo(program->mainForm.get()))
                continue;
            // The legend's frame is only a holder: its rows count, each where it lies.
            const QWidget* canvas = surface->canvas();
            // Rectangles are taken in the canvas's coordinates, so a label inside a nested holder
            // can be compared with one lying directly on the canvas.
            std::vector<std::pair<const QWidget*, QRect>> shown;
            for (const QWidget* w : canvas->findChildren<QWidget*>()) {
                const auto* label = qobject_cast<const QLabel*>(w);
                const bool text =
                    (label && !label->text().isEmpty()) || qobject_cast<const QAbstractButton*>(w);
                if (text && w->isVisibleTo(canvas))
                    shown.emplace_back(w, QRect(w->mapTo(canvas, QPoint(0, 0)), w->size()));
            }
            // Starting j after i compares each pair once and no text with itself.
            for (std::size_t i = 0; i < shown.size(); ++i) {
                for (std::size_t j = i + 1; j < shown.size(); ++j) {
                    // Touching is allowed: a label in columns 0 to 9 and another starting at
                    // column 10 don't intersect.
                    EXPECT_FALSE(shown[i].second.intersects(shown[j].second))
                        << mode << ": " << shown[i].first->objectName().toStdString()
                        << " overlaps " << shown[j].first->objectName().toStdString() << " on "
                        << surface->objectName().toStdString();
                }
            }
        }
    }

    // Each view option clicked in turn, with a few ticks in each while a run plays.
    void expectEnglishInEveryView(const std::vector<QRadioButton*>& views, const std::string& mode,
                                  int ticksEach) {
        for (QRadioButton* view : views) {
            view->click();
            // The ticks come after the click and before the checks, so that a running program has
            // written its texts in the new view. A count of 0 serves the stopped and paused modes.
            ticks(ticksEach);
            expectEnglish(mode + ", " + view->objectName().toStdString());
        }
    }
    void expectEnglish(const std::string& mode) const {
        expectTranslated(mode);
        expectFitting(mode);
        expectNoOverlapOnPictures(mode);
    }
};

TEST_P(EnglishWindowTest, EveryCaptionIsEnglishAndFitsInEveryView) {
    expectEnglish("start");
    const std::vector<QRadioButton*> views = optionsIn("frame_charts");
    // With no options the loops below would check nothing and pass.
    ASSERT_FALSE(views.empty());
    expectEnglishInEveryView(views, "stopped", 0);
    ctl<QCheckBox>("chk_RealTime")->click();
    program->cmdStart_Click();
    // The run goes on from view to view, three ticks in each, and is then paused where the last
    // view left it.
    expectEnglishInEveryView(views, "running", 3);
    ctl<QPushButton>("cmdPaus")->click();
    expectEnglishInEveryView(views, "paused", 0);
    ctl<QPushButton>("cmdStop")->click();
    expectEnglish("stopped again");
}

TEST_P(EnglishWindowTest, PauseSpeaksEnglishOnTheButtonAndInTheCaption) {
    select("opt_torus");
    program->cmdStart_Click();
    ticks(60);
    ctl<QPushButton>("cmdPaus")->click();
    // Were the translation missing, both sides could read "&Fortsätt" and agree. The expectEnglish
    // below catches that by the letter ä.
    EXPECT_EQ(ctl<QPushButton>("cmdPaus")->text(), english("trindel::frmProgram", "&Fortsätt"));
    EXPECT_TRUE(caption().startsWith("Pause  T=")) << caption().toStdString();
    expectEnglish("paused on the torus");
    ctl<QPushButton>("cmdPaus")->click();
    // The second click resumes the run and must bring the first caption back.
    EXPECT_EQ(ctl<QPushButton>("cmdPaus")->text(), "&Pause");
}

TEST_P(EnglishWindowTest, ButterflyModeIsEnglishAndFits) {
    ctl<QCheckBox>("chk_butterfly")->click();
    const std::vector<QRadioButton*> views = optionsIn("frame_graph_butterfly");
    ASSERT_FALSE(views.empty());
    expectEnglishInEveryView(views, "butterfly, stopped", 0);
    // Long enough for the chart's estimates to have something to say.
    field("txtGraphTime")->setText("2");
    program->cmdStart_Click();
    // A hundred ticks in each view, all in the same run, so later views see estimates drawn from a
    // longer stretch.
    expectEnglishInEveryView(views, "butterfly, running", 100);
    ctl<QPushButton>("cmdPaus")->click();
    expectEnglishInEveryView(views, "butterfly, paused", 0);
    ctl<QPushButton>("cmdStop")->click();
    // With every difference at 0 the two copies start alike, which brings up the texts for
    // identical copies. The fields are changed after the stop, so the next start takes them.
    for (const char* difference :
         {"txtDiffPosArm1", "txtDiffPosArm2", "txtDiffRotArm1", "txtDiffRotArm2"}) {
        field(difference)->setText("0");
    }
    program->cmdStart_Click();
    expectEnglishInEveryView(views, "butterfly, identical copies", 20);
}

// The longest texts a chart's own estimate line can show, on every chart that shows it.
TEST_P(EnglishWindowTest, TheLongestEstimateFitsItsChart) {
    ctl<QCheckBox>("chk_butterfly")->click();
    auto* estimate = ctl<QLabel>("lblLyapunov");
    ASSERT_NE(estimate, nullptr);
    const QString rate = english("Chart", "λ ≈ %1 1/s");
    // The three kinds of estimate: a negative rate, which has no doubling time, a positive rate
    // with its doubling time, and the sentence for identical copies. In the second the finished
    // rate text is filled in as %1 of the longer one.
    const QString longest[] = {
        rate.arg("-10.00"),
        english("Chart", "%1, fördubblingstid %2 s").arg(rate.arg("10.00"), "100.00"),
        english("Chart", "Kopiorna är lika: avståndet är 0."),
    };
    int shown = 0;
    for (QRadioButton* view : optionsIn("frame_graph_butterfly")) {
        view->click();
        // isHidden looks at the label's own flag, so it tells the charts with an estimate from
        // those without.
        if (estimate->isHidden())
            continue;
        ++shown;
        for (const QString& text : longest) {
            EXPECT_FALSE(hasSwedishLetter(text)) << text.toStdString();
            // Written straight into the label, so the width is tried without having to find a run
            // that gives these numbers.
            estimate->setText(text);
            expectFits(estimate, view->objectName().toStdString() + ": ");
            expectNoOverlapOnPictures(text.toStdString());
        }
    }
    // Guards against a pass in which no chart showed the estimate and nothing was measured.
    EXPECT_GT(shown, 0);
}

// Every message the line can show, with its longest values, in every view.
TEST_P(EnglishWindowTest, TheMessageLineHoldsEveryMessage) {
    std::vector<QString> captions;
    for (const char* name : {"lblArm1Length", "lblArm1Width", "lblArm1Mass", "lblArm1Extra",
                             "lblArm1Friction", "lblArm1Counter"}) {
        // Read from the live labels, which are already in English, so the messages carry the
        // captions as the user sees them.
        captions.push_back(ctl<QLabel>(name)->text());
    }
    const std::vector<QString> messages = messageLineTexts(captions);
    ASSERT_FALSE(messages.empty());
    auto* line = ctl<QLabel>("lblMessage");
    for (const char* view : {"opt_Energy", "opt_None", "opt_pos_t", "opt_torus"}) {
        select(view);
        for (const QString& message : messages) {
            // The text goes straight to the label and not through the program, so messages that
            // are hard to provoke are measured too.
            line->setText(message);
            expectFits(line, view + std::string(": "));
            EXPECT_FALSE(hasSwedishLetter(message)) << message.toStdString();
        }
    }
    // Comes last because the mode stays on for the rest of the test.
    ctl<QCheckBox>("chk_butterfly")->click();
    for (const QString& message : messages) {
        line->setText(message);
        expectFits(line, "butterfly: ");
    }
}

// What each field says when it is given a text that is no number, one too large or a negative
// one, in butterfly mode (where the differences count too), as Apply and Start show it.
TEST_P(EnglishWindowTest, EveryFieldsRefusalsFitTheMessageLine) {
    ctl<QCheckBox>("chk_butterfly")->click();
    auto* line = ctl<QLabel>("lblMessage");
    int refused = 0;
    for (QLineEdit* box : program->mainForm->findChildren<QLineEdit*>()) {
        if (box->objectName().isEmpty())
            continue;
        const QString before = box->text();
        // "1e400" lies beyond the largest double, about 1.8e308. "-5" is a fair value in some
        // fields, and what then leaves the line empty is passed over below.
        for (const char* bad : {"x", "1e400", "-5"}) {
            box->setText(QString::fromLatin1(bad));
            for (const char* button : {"cmdShow", "cmdStart"}) {
                ctl<QPushButton>(button)->click();
                const std::string where =
                    box->objectName().toStdString() + " = " + bad + ", " + button + ": ";
                if (line->text().isEmpty())
                    continue;
                ++refused;
                EXPECT_FALSE(hasSwedishLetter(line->text())) << where << line->text().toStdString();
                expectFits(line, where);
                ctl<QPushButton>("cmdStop")->click();
            }
        }
        // The old text is put back and shown, and the line must come out empty; a message left
        // standing would be counted against the next field.
        box->setText(before);
        ctl<QPushButton>("cmdShow")->click();
        ASSERT_EQ(line->text(), QString()) << box->objectName().toStdString();
    }
    // Shows that some refusal was really measured, since empty lines are skipped without a
    // failure.
    EXPECT_GT(refused, 0);
}

TEST_P(EnglishWindowTest, ARefusalIsInEnglish) {
    field("txtArm2L")->setText("1e400");
    ctl<QPushButton>("cmdShow")->click();
    const QString length = english("frmTrindel", "Längd (mm)");
    // The literal pins the English. The message below is built from the looked-up caption, so an
    // untranslated caption on both sides would otherwise agree.
    EXPECT_EQ(length, "Length (mm)");
    // The first arg fills %1 and the second %2, giving "Length (mm) of arm 2 is too large."
    EXPECT_EQ(program->message(), QStringLiteral("%1 of arm %2 is too large.").arg(length).arg(2));
    expectEnglish("refused");
}

// A text that is no number, in the longest of the fields' names, read in English whole.
TEST_P(EnglishWindowTest, ATextThatIsNotANumberIsRefusedInEnglish) {
    ctl<QCheckBox>("chk_butterfly")->click();
    // The length's name is looked up among the form's captions, the other two in the Refusal
    // context, so each case names its context.
    const struct {
        const char* field;
        const char* context;
        const char* caption;
        int arm;
    } cases[] = {
        {"txtArm1L", "frmTrindel", "Längd (mm)", 1},
        {"txtArm2Pos0", "Refusal", "Läge (grader)", 2},
        {"txtDiffRotArm2", "Refusal", "Differens i rotation (grad/s)", 2},
    };
    for (const auto& c : cases) {
        const QString kept = field(c.field)->text();
        field(c.field)->setText("abc");
        leave(c.field);
        EXPECT_EQ(program->message(), QStringLiteral("%1 of arm %2 is not a number.")
                                          .arg(english(c.context, c.caption))
                                          .arg(c.arm));
        expectFits(ctl<QLabel>("lblMessage"), c.field + std::string(": "));
        // The good text goes back and the field is left again, so the next case starts from valid
        // values.
        field(c.field)->setText(kept);
        leave(c.field);
    }
    EXPECT_EQ(english("Refusal", "Differens i rotation (grad/s)"),
              "Difference in rotation (deg/s)");
    // An empty field counts as no number. The time axis belongs to neither arm, so its message has
    // no arm in it.
    field("txtGraphTime")->setText("");
    leave("txtGraphTime");
    EXPECT_EQ(program->message(), "Time axis (s) is not a number.");
}

TEST_P(EnglishWindowTest, TheFastSpinWarningIsInEnglish) {
    // At 50 turns a second, one step of 1 ms turns the arm by 0.05 turn, or 18 degrees.
    field("txtArm1Rot0")->setText("50");
    program->cmdStart_Click();
    EXPECT_EQ(program->message(), "Rotation too fast for the 1 ms time step.");
    expectEnglish("warned");
}

// The language and the decimal separator are the locale's two separate choices: English words
// beside decimal commas, and a field still read with either separator.
TEST_P(EnglishWindowTest, NumbersKeepTheLocalesSeparator) {
    // Widgets take the default locale when they are made, so the window from SetUp is dropped and
    // a new one started under German. The English translation stays installed throughout.
    program.reset();
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    start(GetParam().size);
    const QString cell = ctl<QLabel>("lblEk1")->text();
    EXPECT_TRUE(cell.contains(u',')) << cell.toStdString();
    EXPECT_FALSE(cell.contains(u'.')) << cell.toStdString();
    select("opt_pos_t");
    // A 5-second axis has its first tick at 1.25 s.
    field("txtGraphTime")->setText("5");
    program->cmdStart_Click();
    ticks(1);
    const QString tick = ctl<QLabel>("lblx(0)")->text();
    // The prefix accepts "1,2" as well as "1,25", so the number of decimals is left open and the
    // separator is what counts.
    EXPECT_TRUE(tick.startsWith("1,2")) << tick.toStdString();
    EXPECT_FALSE(tick.contains(u'.')) << tick.toStdString();
    EXPECT_EQ(ctl<QLabel>("lbl_xAxis")->text(), "Time (s)");
    program->cmdStop_Click();
    field("txtGraphTime")->setText("2,5");
    ctl<QPushButton>("cmdShow")->click();
    // 2.5 is exact in binary, so plain equality will do. Had the comma been refused, the old value
    // would not match and the message would not be empty.
    EXPECT_EQ(program->params.graphTime, 2.5);
    EXPECT_EQ(program->message(), QString());
}

INSTANTIATE_TEST_SUITE_P(Layouts, EnglishWindowTest,
                         ::testing::Values(Screen{"w800", {800, 600}}, Screen{"w1024", {1024, 768}},
                                           Screen{"w1200", {1280, 1024}}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             // The test takes the screen's name, not its size: "w1200" runs at
                             // 1280x1024. PrintTo gives the real size in a failure.
                             return std::string(info.param.name);
                         });

}  // namespace
