// The station's parameter text in the page's answers: after every redraw the model's words, which
// the Messplatz's worker reads back to the page's parameters bit for bit; none after a refused
// entry, which changes nothing.
#include "answer_reading.h"

#include "model/signal_model.h"
#include "web/api/page_state.h"
#include "web/station/station_parameters.h"

#include <QJsonObject>
#include <QRegularExpression>

#include <string>

namespace {

using namespace kvantolab;
using namespace kvantolab::testing;

// The parameters the station computes from, bit for bit.
void ExpectSameParameters(const TSignalModel& read, const TSignalModel& page) {
    // SameBits tells -0 from 0, which a plain == would take as equal, so a sign lost on the way
    // through the text shows here.
    EXPECT_TRUE(SameBits(read.Uo, page.Uo));
    EXPECT_TRUE(SameBits(read.Us, page.Us));
    EXPECT_TRUE(SameBits(read.Freq, page.Freq));
    EXPECT_TRUE(SameBits(read.Phi, page.Phi));
    EXPECT_TRUE(SameBits(read.Umax, page.Umax));
    EXPECT_TRUE(SameBits(read.Umin, page.Umin));
    EXPECT_TRUE(SameBits(read.dU, page.dU));
    EXPECT_TRUE(SameBits(read.dUq, page.dUq));
    EXPECT_TRUE(SameBits(read.Tabt, page.Tabt));
    EXPECT_EQ(read.Nbit, page.Nbit);
    EXPECT_EQ(read.Nmax, page.Nmax);
    EXPECT_EQ(read.Bipolar, page.Bipolar);
}

TEST_F(PageApi, EveryRedrawCarriesTheStationsTextOfTheModel) {
    // A real is # and 20 hex digits, that is ten bytes of two digits each, so no decimal rounding
    // comes between page and worker. The anchors fix the order of the seven fields and the single
    // blanks; bits takes one or two digits, bipolar a bare 0 or 1.
    const QRegularExpression form(
        Q("^u0=#[0-9a-f]{20} us=#[0-9a-f]{20} f=#[0-9a-f]{20} phi=#[0-9a-f]{20} "
          "umax=#[0-9a-f]{20} bits=[0-9]{1,2} bipolar=[01]$"));
    // Numbers typed by the user come as strings, with decimal comma or point; resolution,
    // selection and tmax are JSON numbers, bipolar is a JSON boolean.
    const char* actions[] = {R"({"f": "0,997"})",
                             R"({"u0": "-2,5", "us": "3.25"})",
                             R"({"phi": "-45.5"})",
                             R"({"resolution": 10})",
                             R"({"bipolar": false})",
                             R"({"umax": "5,125"})",
                             R"({"selection": 63, "tmax": 0})",
                             R"({"resolution": 0, "bipolar": true})"};
    for (const char* settings : actions) {
        // Names the settings in each failure below, those inside ExpectSameParameters included,
        // which otherwise knows nothing of the action.
        SCOPED_TRACE(settings);
        const QJsonObject answer = Parsed(kv_apply(settings));
        const std::string text = answer.value(Q("station")).toString().toStdString();
        EXPECT_TRUE(form.match(QString::fromStdString(text)).hasMatch()) << text;
        web::StationParameters read;
        std::string error;
        // An ASSERT, as a text that was refused leaves no parameters worth comparing.
        ASSERT_TRUE(web::ReadStationParameters(text, read, error)) << error;
        // PageModel() is asked after kv_apply, so the text is held against the model that this
        // action left behind, not the one before it.
        ExpectSameParameters(read.model, web::PageModel());
    }
    // The same promise for kv_select, the other way into the page's model used here: it takes a
    // control's name and a number instead of JSON.
    for (const auto& [control, value] : {std::pair{"CB_nbit", 7}, std::pair{"RG_unibip", 1}}) {
        const QJsonObject answer = Parsed(kv_select(control, value));
        web::StationParameters read;
        std::string error;
        ASSERT_TRUE(web::ReadStationParameters(answer.value(Q("station")).toString().toStdString(),
                                               read, error));
        ExpectSameParameters(read.model, web::PageModel());
    }
    // The start answer too: the window's start values.
    EXPECT_EQ(last_.value(Q("station")).toString(),
              Q("u0=#00000000000000000000 us=#4002a000000000000000 f=#4006c800000000000000 "
                "phi=#00000000000000000000 umax=#4002c000000000000000 bits=4 bipolar=1"));
}

TEST_F(PageApi, ARefusedEntryCarriesNoStationText) {
    // isNull() is false for a key that is absent, so the answer has to carry "station" with an
    // explicit JSON null.
    EXPECT_TRUE(Parsed(kv_enter("E_f", "abc")).value(Q("station")).isNull());
    EXPECT_TRUE(Parsed(kv_apply(R"({"phi": "999"})")).value(Q("station")).isNull());
    // A valid entry straight after the two refusals brings the text back: a refusal does not
    // linger.
    EXPECT_TRUE(Parsed(kv_enter("E_f", "1")).value(Q("station")).isString());
}

} // namespace
