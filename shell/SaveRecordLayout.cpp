/*
 * Turns the player record into a fixed-size byte array and back. Both directions hand a visitor
 * object to one shared field walk, and the compiler picks the visitor's overload from each
 * member's type, so the member types decide the widths. A running offset is the only state kept
 * between fields: the encoder writes each one in turn, while the decoder skips values that the
 * input does not fully cover.
 */
#include "shell/SaveRecordLayout.h"

#include <cstring>

namespace {

// The fields in file order. Encoding and decoding both walk this one list, so the two
// can never disagree about the layout.
template <typename Record, typename Visitor>
void visitFields(Record& record, Visitor& visit) {
    // Inserting, moving or resizing a member here shifts each later offset, so bytes written
    // earlier would decode into the wrong members.
    visit(record.m_name);
    visit(record.m_startupCount);
    visit(record.m_iconIndex);
    visit(record.m_gender);
    visit(record.m_coins);
    visit(record.m_winCount);
    visit(record.m_loseCount);
    visit(record.m_drawCount);
    visit(record.m_musicVolume);
    visit(record.m_effectVolume);
    visit(record.m_lastLoginTime);
    visit(record.m_lastSignTime);
    visit(record.m_signStreak);
    visit(record.m_bankruptcyAidLeft);
    visit(record.m_timeLimitGiftBought);
    visit(record.m_dayToDay);
    visit(record.m_growth);
    visit(record.m_growthClaimed);
}

class Encoder {
  public:
    explicit Encoder(SaveRecordBytes& out) : m_out(out) {}

    void operator()(uint8_t value) { m_out[m_offset++] = value; }
    void operator()(int32_t value) {
        // Unsigned bits keep the shifts simple for negatives: -2 becomes 0xFFFFFFFE and is written
        // as FE FF FF FF.
        const auto bits = static_cast<uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) {
            m_out[m_offset++] = static_cast<uint8_t>(bits >> shift);
        }
    }
    // Without this overload each char would be promoted to int and take four bytes instead of one.
    template <size_t N>
    void operator()(const char (&text)[N]) {
        std::memcpy(m_out.data() + m_offset, text, N);
        m_offset += N;
    }
    template <typename T, size_t N>
    void operator()(const T (&values)[N]) {
        for (const T& value : values) {
            (*this)(value);
        }
    }

  private:
    SaveRecordBytes& m_out;
    size_t m_offset = 0;
};

class Decoder {
  public:
    explicit Decoder(std::string_view bytes) : m_bytes(bytes) {}

    void operator()(uint8_t& value) {
        if (available(1)) {
            value = byteAt(m_offset);
        }
        m_offset += 1;
    }
    void operator()(int32_t& value) {
        if (available(4)) {
            uint32_t bits = 0;
            for (int i = 3; i >= 0; --i) {
                bits = (bits << 8) | byteAt(m_offset + static_cast<size_t>(i));
            }
            value = static_cast<int32_t>(bits);
        }
        // The offset advances even when the value was cut off. With 12 bytes and an integer at 10,
        // the next field starts at 14 and is skipped too, instead of reading byte 10 as its own.
        m_offset += 4;
    }
    template <size_t N>
    void operator()(char (&text)[N]) {
        if (available(N)) {
            std::memcpy(text, m_bytes.data() + m_offset, N);
        }
        m_offset += N;
    }
    template <typename T, size_t N>
    void operator()(T (&values)[N]) {
        for (T& value : values) {
            (*this)(value);
        }
    }

  private:
    bool available(size_t size) const { return m_offset + size <= m_bytes.size(); }
    uint8_t byteAt(size_t offset) const { return static_cast<uint8_t>(m_bytes[offset]); }

    std::string_view m_bytes;
    size_t m_offset = 0;
};

}  // namespace

SaveRecordBytes encodeSaveRecord(const SaveData& record) {
    SaveRecordBytes bytes{};
    Encoder encoder(bytes);
    visitFields(record, encoder);
    return bytes;
}

void decodeSaveRecord(std::string_view bytes, SaveData& record) {
    Decoder decoder(bytes);
    visitFields(record, decoder);
}
