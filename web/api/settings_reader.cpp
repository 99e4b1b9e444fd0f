#include "web/api/settings_reader.h"

#include <charconv>
#include <cstddef>

namespace kvantolab::web {

namespace {

// One member's value: a text, a number (its text as written), a truth value or null.
struct Scalar {
    enum class Kind { Text, Number, Truth, Null };
    Kind kind = Kind::Null;
    std::string text;
    bool truth = false;
};

void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

class Reader {
public:
    explicit Reader(std::string_view json) : json_(json) {}

    bool AtEnd() {
        SkipBlanks();
        return at_ == json_.size();
    }

    bool Take(char c) {
        SkipBlanks();
        if (at_ < json_.size() && json_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    std::optional<std::string> String() {
        if (!Take('"'))
            return std::nullopt;
        std::string text;
        while (at_ < json_.size()) {
            const char c = json_[at_++];
            if (c == '"')
                return text;
            if (static_cast<unsigned char>(c) < 0x20)
                return std::nullopt;
            if (c != '\\') {
                text += c;
                continue;
            }
            if (at_ == json_.size())
                return std::nullopt;
            const char escaped = json_[at_++];
            switch (escaped) {
            case '"':
            case '\\':
            case '/':
                text += escaped;
                break;
            case 'b':
                text += '\b';
                break;
            case 'f':
                text += '\f';
                break;
            case 'n':
                text += '\n';
                break;
            case 'r':
                text += '\r';
                break;
            case 't':
                text += '\t';
                break;
            case 'u':
                if (!CodePoint(text))
                    return std::nullopt;
                break;
            default:
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    std::optional<Scalar> Value() {
        SkipBlanks();
        if (at_ == json_.size())
            return std::nullopt;
        Scalar value;
        const char c = json_[at_];
        if (c == '"') {
            std::optional<std::string> text = String();
            if (!text)
                return std::nullopt;
            value.kind = Scalar::Kind::Text;
            value.text = std::move(*text);
        } else if (Word("true")) {
            value.kind = Scalar::Kind::Truth;
            value.truth = true;
        } else if (Word("false")) {
            value.kind = Scalar::Kind::Truth;
        } else if (Word("null")) {
            value.kind = Scalar::Kind::Null;
        } else {
            const std::size_t start = at_;
            while (at_ < json_.size() && IsNumberChar(json_[at_]))
                ++at_;
            if (at_ == start)
                return std::nullopt;
            value.kind = Scalar::Kind::Number;
            value.text = std::string(json_.substr(start, at_ - start));
        }
        return value;
    }

private:
    void SkipBlanks() {
        while (at_ < json_.size() && (json_[at_] == ' ' || json_[at_] == '\t' ||
                                      json_[at_] == '\n' || json_[at_] == '\r'))
            ++at_;
    }

    bool Word(std::string_view word) {
        if (json_.substr(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }

    static bool IsNumberChar(char c) {
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
    }

    std::optional<std::uint32_t> Hex4() {
        if (json_.size() - at_ < 4)
            return std::nullopt;
        std::uint32_t code = 0;
        const char* first = json_.data() + at_;
        const auto [end, error] = std::from_chars(first, first + 4, code, 16);
        if (error != std::errc() || end != first + 4)
            return std::nullopt;
        at_ += 4;
        return code;
    }

    // A \u escape (its digits next), a surrogate pair taken whole.
    bool CodePoint(std::string& text) {
        std::optional<std::uint32_t> code = Hex4();
        if (!code)
            return false;
        if (*code >= 0xD800 && *code < 0xDC00) {
            if (!Word("\\u"))
                return false;
            const std::optional<std::uint32_t> low = Hex4();
            if (!low || *low < 0xDC00 || *low >= 0xE000)
                return false;
            *code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
        } else if (*code >= 0xDC00 && *code < 0xE000) {
            return false;
        }
        AppendUtf8(text, *code);
        return true;
    }

    std::string_view json_;
    std::size_t at_ = 0;
};

std::optional<std::string> TypedText(const Scalar& value) {
    if (value.kind == Scalar::Kind::Text || value.kind == Scalar::Kind::Number)
        return value.text;
    return std::nullopt;
}

std::optional<std::int64_t> WholeNumber(const Scalar& value) {
    if (value.kind != Scalar::Kind::Number)
        return std::nullopt;
    std::int64_t number = 0;
    const char* first = value.text.data();
    const char* last = first + value.text.size();
    const auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc() || end != last)
        return std::nullopt;
    return number;
}

std::optional<bool> Truth(const Scalar& value) {
    if (value.kind != Scalar::Kind::Truth)
        return std::nullopt;
    return value.truth;
}

void Store(PageSettings& settings, std::string_view name, const Scalar& value) {
    if (name == "u0")
        settings.u0 = TypedText(value);
    else if (name == "us")
        settings.us = TypedText(value);
    else if (name == "f")
        settings.f = TypedText(value);
    else if (name == "phi")
        settings.phi = TypedText(value);
    else if (name == "umax")
        settings.umax = TypedText(value);
    else if (name == "resolution")
        settings.resolution = WholeNumber(value);
    else if (name == "bipolar")
        settings.bipolar = Truth(value);
    else if (name == "tmax")
        settings.tmax = WholeNumber(value);
    else if (name == "selection")
        settings.selection = WholeNumber(value);
    else if (name == "levelGrid")
        settings.levelGrid = Truth(value);
    else if (name == "sampleGrid")
        settings.sampleGrid = Truth(value);
}

} // namespace

std::optional<PageSettings> ReadSettings(std::string_view json) {
    Reader reader(json);
    PageSettings settings;
    if (!reader.Take('{'))
        return std::nullopt;
    if (!reader.Take('}')) {
        do {
            const std::optional<std::string> name = reader.String();
            if (!name || !reader.Take(':'))
                return std::nullopt;
            const std::optional<Scalar> value = reader.Value();
            if (!value)
                return std::nullopt;
            Store(settings, *name, *value);
        } while (reader.Take(','));
        if (!reader.Take('}'))
            return std::nullopt;
    }
    if (!reader.AtEnd())
        return std::nullopt;
    return settings;
}

} // namespace kvantolab::web
