/*
 * Builds the German notice by appending fixed phrases around two model values, the bit count and
 * the step height, with a remark on the sign only in the bipolar case.
 */
#include "resolution_notice.h"

#include "number_text.h"

namespace kvantolab {

std::string ResolutionNoticeText(const TSignalModel& model) {
    std::string text = "Bei der gewählten Auflösung von ";
    text += std::to_string(static_cast<unsigned>(model.Nbit));
    text += model.Bipolar ? " Bit inklusive Vorzeichen unterscheiden sich die"
                          : " Bit unterscheiden sich die";
    text += '\r';
    text += "diskretisierten Signalwerte voneinander nur um   dU = ";
    // Volts become millivolts here: a dU of 0.09375 reads 93.750, padded on the left to eight
    // characters.
    text += FormatNumber(model.dU * 1000, kPattern8_3);
    text += " mV.";
    text += "\r\r";
    text += "Eine Darstellung des Rasters der möglichen Werte ist deshalb hier nicht sinnvoll.";
    text += "\r\r";
    text += "Die durch die Quantisierung verursachten Fehler sind so klein, dass sie am Display "
            "kaum noch oder nicht mehr zu erkennen sind.";
    return text;
}

} // namespace kvantolab
