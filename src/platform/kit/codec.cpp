/*
 * Turns an object into a frame's payload and back. `Writer` appends to one buffer and `Reader`
 * eats its input from the front, each calling itself for nested values. A value travels as one
 * type byte followed by its body, and that byte is the index of the alternative in
 * `Value::Variant`, so reordering the alternatives changes the protocol. Either direction throws
 * `ProtocolError` for what it cannot carry, and each call has a writer or reader of its own, whose
 * limits are counted afresh.
 */
#include "platform/kit/codec.h"

#include "platform/kit/big_endian.h"

#include <utility>

namespace kit {
namespace {

constexpr size_t typeCount = std::variant_size_v<Value::Variant>;
// The outermost object is no `Value`, so no variant index supplies its type byte and `payload`
// writes and checks this one itself.
constexpr std::uint8_t objectType = 18;
// Two further types are read as an object and as a string.
constexpr std::uint8_t classType = 19;
constexpr std::uint8_t longTextType = 20;

template <class T>
concept Number = std::is_arithmetic_v<T>;

class Writer {
public:
    Bytes payload(const Object& object) {
        write(objectType);
        write(object);
        // A member is not moved from by a plain return, hence the explicit move. It leaves the
        // writer spent, good for one payload.
        return std::move(out_);
    }

private:
    // A null is its type byte alone.
    void write(std::monostate) {}
    void write(Number auto number) { appendBigEndian(out_, number); }
    void write(const Object& object) { write(object.entries()); }

    void write(const Value& value) {
        write(static_cast<std::uint8_t>(value.variant().index()));
        std::visit([this](const auto& body) { write(body); }, value.variant());
    }

    void write(const Entry& entry) {
        write(entry.key);
        write(entry.value);
    }

    void write(const std::string& text) {
        writeCount(text.size());
        out_.insert(out_.end(), text.begin(), text.end());
    }

    // The count has 32 bits here, where other lists have 16, so `maxCount` does not apply to raw
    // bytes.
    void write(const Bytes& bytes) {
        write(static_cast<std::uint32_t>(bytes.size()));
        out_.insert(out_.end(), bytes.begin(), bytes.end());
    }

    template <class T>
    void write(const std::vector<T>& elements) {
        writeCount(elements.size());
        for (const T& element : elements)
            write(element);
    }

    // 32,767 elements pass and 32,768 throw, so the cast to 16 bits never loses anything.
    void writeCount(size_t count) {
        if (count > maxCount)
            throw ProtocolError("a text or list is too long to send");
        write(static_cast<std::uint16_t>(count));
    }

    Bytes out_;
};

class Reader {
public:
    explicit Reader(ByteView in) : in_(in) {}

    // The object must use up the input exactly: a single byte left over is an error.
    Object payload() {
        if (read<std::uint8_t>() != objectType)
            throw ProtocolError("the payload is not an object");
        Object object = read<Object>();
        if (!in_.empty())
            throw ProtocolError("bytes follow the payload's object");
        return object;
    }

private:
    // Functions cannot be overloaded by their result alone, so an empty tag argument picks the
    // overload for the type wanted.
    template <class T>
    using Tag = std::type_identity<T>;

    template <class T>
    T read() {
        return read(Tag<T>());
    }

    std::monostate read(Tag<std::monostate>) { return {}; }
    bool read(Tag<bool>) { return read<std::uint8_t>() != 0; }
    std::string read(Tag<std::string>) { return readText(readCount()); }
    Object read(Tag<Object>) { return Object::of(read<std::vector<Entry>>()); }
    // The braces matter: they guarantee that the key is read before the value, which the arguments
    // of an ordinary call would not.
    Entry read(Tag<Entry>) { return {read<std::string>(), read<Value>()}; }

    template <Number T>
    T read(Tag<T>) {
        return readBigEndian<T>(take(sizeof(T)));
    }

    // `take` checks the length before anything is copied, so a false one allocates nothing.
    Bytes read(Tag<Bytes>) {
        const ByteView bytes = take(read<std::uint32_t>());
        return {bytes.begin(), bytes.end()};
    }

    template <class T>
    std::vector<T> read(Tag<std::vector<T>>) {
        const size_t count = readCount();
        // The sum runs over the whole payload, nested lists included, and is charged before the
        // elements are read. Many small lists thus meet the same limit as one large one.
        values_ += count;
        if (values_ > maxValues)
            throw ProtocolError("the payload holds too many values");
        // The outermost object is level 1, so 64 levels pass and the 65th throws. This bounds the
        // recursion and with it the stack.
        if (++depth_ > maxDepth)
            throw ProtocolError("the payload is nested too deeply");
        std::vector<T> elements;
        // The count is only a claim. With 30,000 announced and 10 bytes left, room for 10 is
        // reserved, and the reading then fails in `take`.
        elements.reserve(std::min(count, in_.size()));
        while (elements.size() < count)
            elements.push_back(read<T>());
        --depth_;
        return elements;
    }

    // Builds a table in which entry n reads the body of the variant's alternative n, so a new
    // alternative needs no change here, only a `read` overload if none fits.
    template <size_t... type>
    static constexpr std::array<Value (*)(Reader&), typeCount> bodyReaders(std::index_sequence<type...>) {
        return {&readBody<std::variant_alternative_t<type, Value::Variant>>...};
    }

    template <class T>
    static Value readBody(Reader& reader) {
        return reader.read<T>();
    }

    // The two further types are looked at only when the table has no entry for the byte. A long
    // text has a 32-bit length and becomes an ordinary string; one above `maxCount` can be read
    // but not written again.
    Value read(Tag<Value>) {
        static constexpr auto readers = bodyReaders(std::make_index_sequence<typeCount>());
        const auto type = read<std::uint8_t>();
        if (type < typeCount)
            return readers[type](*this);
        if (type == classType)
            return read<Object>();
        if (type == longTextType)
            return readText(read<std::uint32_t>());
        throw ProtocolError("a value has an unknown type");
    }

    size_t readCount() {
        const auto count = read<std::uint16_t>();
        if (count > maxCount)
            throw ProtocolError("a text or list is too long");
        return count;
    }

    std::string readText(size_t length) {
        return {reinterpret_cast<const char*>(take(length).data()), length};
    }

    // Cuts the next bytes off the front: with 10 left, `take(4)` returns the first 4 and leaves 6.
    // The result is a view into the caller's bytes, not a copy.
    ByteView take(size_t length) {
        if (length > in_.size())
            throw ProtocolError("the payload is cut short");
        return std::exchange(in_, in_.subspan(length)).first(length);
    }

    ByteView in_;
    size_t values_ = 0;
    int depth_ = 0;
};

} // namespace

Bytes encode(const Object& object) {
    return Writer().payload(object);
}

Object decode(ByteView payload) {
    return Reader(payload).payload();
}

} // namespace kit
