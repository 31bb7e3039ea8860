#include "FormatText.h"
#include "FuzzTargets.h"

#include <string>
#include <vector>

namespace {

// Takes the arguments from the front of the bytes; the rest is the format.
class TArgReader {
public:
    TArgReader(const std::uint8_t *data, std::size_t size) : FData(data), FSize(size) {}

    std::vector<TFormatArg> arguments()
    {
        std::vector<TFormatArg> args(byte() % 8);
        for (TFormatArg &arg : args) {
            switch (TFormatKind(byte() % 7)) {
            case TFormatKind::Integer:
                arg = TFormatArg::integer(std::int32_t(byte() | byte() << 8 | byte() << 16 |
                                                       std::uint32_t(byte()) << 24));
                break;
            case TFormatKind::Boolean:
                arg = TFormatArg::boolean(byte() & 1);
                break;
            case TFormatKind::Char:
                arg = TFormatArg::character(char(byte()));
                break;
            case TFormatKind::ShortString:
                arg = TFormatArg::shortString(text());
                break;
            case TFormatKind::CString:
                arg = TFormatArg::cString(text());
                break;
            case TFormatKind::Extended:
                arg = TFormatArg::ofKind(TFormatKind::Extended);
                break;
            case TFormatKind::Pointer:
                arg = TFormatArg::ofKind(TFormatKind::Pointer);
                break;
            }
        }
        return args;
    }
    std::string rest() { return take(FSize - FPos); }

private:
    std::uint8_t byte() { return FPos < FSize ? FData[FPos++] : 0; }
    std::string text() { return take(byte() + std::size_t(byte()) * 256); }
    std::string take(std::size_t count)
    {
        count = std::min(count, FSize - FPos);
        std::string out(reinterpret_cast<const char *>(FData + FPos), count);
        FPos += count;
        return out;
    }

    const std::uint8_t *FData;
    std::size_t FSize;
    std::size_t FPos = 0;
};

} // namespace

void fuzzFormatText(const std::uint8_t *data, std::size_t size)
{
    TArgReader reader(data, size);
    const std::vector<TFormatArg> args = reader.arguments();
    FormatText(reader.rest(), args.data(), args.size());
}
