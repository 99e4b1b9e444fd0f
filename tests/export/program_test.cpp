// kvantolab-export run as a user runs it: exit statuses, messages, and the files it leaves.
#include "plot/diagram.h"
#include "tests/export/svg_elements.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace kvantolab {
namespace {

// Starts the export program as a child process in a temporary directory and judges it from
// outside, by exit status, both output streams and the files left there. Each test gets its own
// fixture and so an empty directory; runs within one test share it. The tests expect status 0 for
// success, 2 for a refused command line and 1 for a file that cannot be written.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// The directory is removed with its contents when the fixture is destroyed, so tests need no
// clean-up.
class ProgramTest : public ::testing::Test {
protected:
    Outcome Export(const QStringList& args,
                   QProcessEnvironment env = QProcessEnvironment::systemEnvironment()) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(dir.path());
        process.start(QStringLiteral(KVANTOLAB_EXPORT_PATH), args);
        // EXPECT and not ASSERT, because ASSERT returns without a value and this method returns an
        // Outcome. After a timeout of 30 seconds the test is marked failed but goes on.
        EXPECT_TRUE(process.waitForFinished(30000));
        Outcome run;
        // exitCode() means nothing after a crash; -1 stands for that and matches none of the
        // expected statuses.
        run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = process.readAllStandardOutput().toStdString();
        run.err = process.readAllStandardError().toStdString();
        return run;
    }
    // Hidden files are listed too, so a leftover temporary file with a leading dot is noticed.
    // Sorting by name gives the lists a fixed order to compare with.
    QStringList Files() const {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

TEST_F(ProgramTest, HelpListsEveryOptionAndTheTableLayout) {
    const Outcome run = Export({"--help"});
    EXPECT_EQ(run.status, 0);
    // Two blanks before and one after the name: --svg must have its own entry and is not satisfied
    // by --svg-text.
    for (const char* option :
         {"--uo", "--us", "--f", "--phi", "--tmax", "--umax", "--bits", "--levels", "--unipolar",
          "--views", "--no-level-grid", "--no-sample-grid", "--png", "--scale", "--svg",
          "--svg-text", "--csv", "--help", "--version"})
        EXPECT_NE(run.out.find(std::string("  ") + option + " "), std::string::npos) << option;
    // Bounds and defaults in the fields' own patterns, the lists' own items.
    EXPECT_NE(run.out.find("f in kHz, 0.100 ... 4.000 (Vorgabe 0.200)"), std::string::npos);
    EXPECT_NE(run.out.find("phi in Grad, -180.000 ... 180.000 (Vorgabe 0.000)"), std::string::npos);
    EXPECT_NE(run.out.find("0.5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 (Vorgabe 5)"), std::string::npos);
    EXPECT_NE(run.out.find("k,t / ms,U(t) / V,U2(t) / V,Uq(t) / V,U4(t) / V"), std::string::npos);
    EXPECT_TRUE(Files().isEmpty());
}

TEST_F(ProgramTest, Version) {
    const Outcome run = Export({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "kvantolab-export 2.0\n");
}

TEST_F(ProgramTest, RefusedValueGivesTheFieldsMessageAndWritesNothing) {
    // The bad value stands between the outputs, so neither those before it nor the one after it
    // may be written. The comma in 4,5 is read as a decimal point: the message shows 4.5, above
    // the limit of 4.000.
    const Outcome run =
        Export({"--png", "a.png", "--csv", "b.csv", "--f", "4,5", "--svg", "c.svg"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "Ihre Eingabe   4.5   liegt ausserhalb des zulässigen Wertebereiches!\n" +
                           std::string(23, ' ') + " 0.100 <= Zahl <=  4.000\n");
    EXPECT_TRUE(run.out.empty());
    EXPECT_TRUE(Files().isEmpty()) << Files().join(' ').toStdString();
}

TEST_F(ProgramTest, UnknownOptionIsRefused) {
    // The valid --csv - comes first, yet the output must stay empty: no table may appear before
    // the whole command line is accepted.
    const Outcome run = Export({"--csv", "-", "--farbe", "rot"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "Unbekannte Option: --farbe\nAlle Optionen zeigt:  kvantolab-export --help\n");
    EXPECT_TRUE(run.out.empty());
}

TEST_F(ProgramTest, EveryOutputInOneRun) {
    const Outcome run = Export({"--views", "all", "--scale", "3", "--png", "bild.png", "--svg",
                                "bild.svg", "--csv", "werte.csv"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;
    // Only the three files: no temporary file is left behind.
    EXPECT_EQ(Files(), (QStringList{"bild.png", "bild.svg", "werte.csv"}));
    const QImage png(Path("bild.png"));
    // All views include the error staircase, which adds the figure strip to the height; both sides
    // are then multiplied by the scale 3.
    EXPECT_EQ(png.size(), QSize(3 * kDiagramWidth, 3 * (kDiagramHeight + kFigureStripHeight)));
    QFile svg(Path("bild.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(test::ReadSvg(svg.readAll().toStdString()).wellFormed);
    QFile csv(Path("werte.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_TRUE(csv.readAll().startsWith("KVANTOLAB: Zahlen zum Diagramm\n"));
}

TEST_F(ProgramTest, TheLinkOnTheStandardOutputAndItsQrCodeAsAPicture) {
    // The link is in a normal form: 8 levels become bits=3, since 2^3 = 8, and U3,U comes out as
    // U,U3.
    const Outcome link = Export({"--levels", "8", "--unipolar", "--views", "U3,U", "--link"});
    ASSERT_EQ(link.status, 0) << link.err;
    EXPECT_EQ(link.out, "#bits=3&unipolar&views=U,U3\n");
    EXPECT_TRUE(Files().isEmpty());

    // With every setting at its default, only the bare # is left.
    const Outcome start = Export({"--link"});
    EXPECT_EQ(start.out, "#\n");

    const Outcome qr =
        Export({"--bits", "3", "--link-base", "https://schule.example/k.html", "--qr", "link.png"});
    ASSERT_EQ(qr.status, 0) << qr.err;
    EXPECT_TRUE(qr.out.empty());
    EXPECT_EQ(Files(), QStringList{"link.png"});
    // Black modules of 10 pixels with a white quiet zone of 4 modules around them.
    const QImage code(Path("link.png"));
    ASSERT_FALSE(code.isNull());
    EXPECT_EQ(code.width(), code.height());
    EXPECT_EQ(code.width() % 10, 0);
    // The quiet zone is 4 * 10 = 40 pixels wide, so pixel 39 is its last white one and pixel 40
    // the first of the code.
    EXPECT_EQ(code.pixel(39, 39), qRgb(255, 255, 255));
    EXPECT_EQ(code.pixel(40, 40), qRgb(0, 0, 0)); // the finder pattern's corner

    // Without a base address the run is refused, and the directory still holds only the picture of
    // the run before.
    const Outcome without = Export({"--qr", "kein.png"});
    EXPECT_EQ(without.status, 2);
    EXPECT_EQ(without.err, "Die Option --qr verlangt --link-base URL: ein QR-Code braucht die "
                           "ganze Adresse der Seite.\n");
    EXPECT_EQ(Files(), QStringList{"link.png"});
}

TEST_F(ProgramTest, TableOnTheStandardOutput) {
    const Outcome run = Export({"--csv", "-", "--bits", "8"});
    ASSERT_EQ(run.status, 0) << run.err;
    // rfind with position 0 can match only at the start, so this checks how the output begins.
    EXPECT_EQ(run.out.rfind("KVANTOLAB: Zahlen zum Diagramm\n", 0), 0u);
    EXPECT_NE(run.out.find("\nN,8,Bit\n"), std::string::npos);
    EXPECT_TRUE(Files().isEmpty());
}

TEST_F(ProgramTest, ExistingFileIsReplacedWhole) {
    QFile old(Path("bild.png"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Ten MiB of the letter x are no PNG, so the size read below can only come from the new
    // picture.
    old.write(QByteArray(10 * 1024 * 1024, 'x'));
    old.close();
    const Outcome run = Export({"--png", "bild.png", "--scale", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(QImage(Path("bild.png")).size(), QSize(820, 595));
    EXPECT_EQ(Files(), QStringList{"bild.png"});
}

TEST_F(ProgramTest, UnwritableFileIsReportedAndNothingIsLeft) {
    // The directory fehlt does not exist in the fresh temporary directory. The command line itself
    // is valid, hence status 1 and not 2.
    const Outcome run = Export({"--png", "fehlt/bild.png"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("Die Datei fehlt/bild.png kann nicht geschrieben werden", 0), 0u)
        << run.err;
    EXPECT_TRUE(Files().isEmpty());
}

TEST_F(ProgramTest, NeedsNoDisplay) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A platform plugin chosen in the tests' own environment would otherwise be inherited and
    // could hide a need for a display.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    const Outcome run = Export({"--png", "bild.png", "--svg", "bild.svg"}, env);
    EXPECT_EQ(run.status, 0) << run.err;
    // No --scale is given, so this also fixes the default scale of 2: 1640 x 1190 pixels.
    EXPECT_EQ(QImage(Path("bild.png")).size(), QSize(2 * 820, 2 * 595));
}

} // namespace
} // namespace kvantolab
