// The tab Abtastung's side of the page's module: after every redraw the window's words for the
// tab (the station's model words and t max), which the station's worker reads back to the
// window's model bit for bit with the tab's own settings; the field "f =" judged as the window
// judges its fields, within 0.1 ... 20 kHz, with the window's three messages.
#include "answer_reading.h"

#include "model/admissible_values.h"
#include "web/api/page_state.h"
#include "web/station/sampling_parameters.h"

#include <QJsonObject>

#include <string>

extern "C" {
const char* kv_sampling_entry(const char* text);
const char* kv_sampling_window();
}

namespace {

using namespace kvantolab;
using namespace kvantolab::testing;

TEST_F(PageApi, TheTabsWordsGiveTheWindowsModelAndTheTabsSettings) {
    const char* actions[] = {R"({"f": "0,997", "tmax": 0})", R"({"u0": "-2,5", "tmax": 10})",
                             R"({"resolution": 11, "bipolar": false, "tmax": 3})"};
    for (const char* settings : actions) {
        SCOPED_TRACE(settings);
        Parsed(kv_apply(settings));
        const QJsonObject window = Parsed(kv_sampling_window());
        const std::string words = window.value(Q("words")).toString().toStdString();
        web::SamplingParameters read;
        std::string error;
        ASSERT_TRUE(
            web::ReadSamplingParameters(words + " fabt=9 abttmax=10 filter=1 quant=1", read, error))
            << error;
        const TSignalModel& page = web::PageModel();
        for (const auto& [a, b] : {std::pair{read.model.Uo, page.Uo},
                                   {read.model.Us, page.Us},
                                   {read.model.Freq, page.Freq},
                                   {read.model.Phi, page.Phi},
                                   {read.model.Umax, page.Umax},
                                   {read.model.Umin, page.Umin},
                                   {read.model.Tmax, page.Tmax}})
            EXPECT_TRUE(SameBits(a, b));
        EXPECT_EQ(read.model.Nbit, page.Nbit);
        EXPECT_EQ(read.model.Bipolar, page.Bipolar);
        // Recomputed with the window's t max: the code words are its samples.
        EXPECT_EQ(read.model.SampleCount, page.SampleCount);
        EXPECT_TRUE(SameBits(read.settings.freqHz, page.Freq)); // no f typed: the window's
        EXPECT_EQ(read.settings.rateItem, 9);
        EXPECT_EQ(read.settings.timeRangeItem, 10);
        EXPECT_TRUE(read.settings.antiAlias && read.settings.quantised);
    }
    // The window's f in the field's pattern.
    Parsed(kv_apply(R"({"f": "1,25"})"));
    EXPECT_EQ(Parsed(kv_sampling_window()).value(Q("fieldText")).toString(), Q(" 1.250"));
}

TEST_F(PageApi, TheTabsFieldIsJudgedAsTheWindowsFields) {
    const std::string range = "   liegt ausserhalb des zulässigen Wertebereiches!\n" +
                              std::string(23, ' ') + " 0.100 <= Zahl <= 20.000";
    struct Case {
        const char* typed;
        const char* text;    // the field's text afterwards
        std::string message; // empty: accepted
        const char* hz;      // accepted: f in Hz as the worker reads it (where exact)
    };
    const Case cases[] = {
        {"7,25", " 7.250", "", "7250"},
        {"0.1", " 0.100", "", ""},
        {"20", "20.000", "", "20000"},
        {"20.0001", "20.0001", "Ihre Eingabe   20.0001" + range, nullptr},
        {"0,05", "0,05", "Ihre Eingabe   0.05" + range, nullptr},
        {"7 kHz", "7 kHz", "Ihre Eingabe   7 kHz\nenthält unzulässige Zeichen!", nullptr},
        {"1e5000", "1e5000", "Ihre Eingabe   1e5000\nist keine zulässige Zahl!", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const QJsonObject outcome = Parsed(kv_sampling_entry(c.typed));
        EXPECT_EQ(outcome.value(Q("text")).toString(), Q(c.text));
        EXPECT_EQ(outcome.value(Q("message")).toString().toStdString(), c.message);
        EXPECT_EQ(outcome.value(Q("kind")).toInt(), c.message.empty() ? -1 : 0);
        EXPECT_EQ(outcome.value(Q("title")).toString(), c.message.empty() ? Q("") : Q("Fehler"));
        const std::string hz = outcome.value(Q("hz")).toString().toStdString();
        if (c.hz == nullptr) {
            EXPECT_TRUE(hz.empty());
            continue;
        }
        ASSERT_FALSE(hz.empty());
        if (*c.hz == '\0')
            continue;
        web::SamplingParameters read;
        std::string error;
        ASSERT_TRUE(web::ReadSamplingParameters("abtf=" + hz, read, error)) << error;
        EXPECT_TRUE(SameBits(read.settings.freqHz, static_cast<Real>(std::stoi(c.hz))));
    }
}

TEST(SamplingParameters, OtherWordsAreRefused) {
    for (const char* text :
         {"fabt=13", "fabt=-1", "abttmax=11", "filter=2", "quant=yes", "tmax=#00000000000000000000",
          "abtf=7000", "tmax=0.001", "bits=25", "nonsense=1"}) {
        web::SamplingParameters read;
        std::string error;
        EXPECT_FALSE(web::ReadSamplingParameters(text, read, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

} // namespace
