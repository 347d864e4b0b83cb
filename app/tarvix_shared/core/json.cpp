#include "app/tarvix_shared/core/json.h"

#include <string>
#include <utility>
#include <vector>

namespace tarvix {

namespace {

constexpr int kEnFazlaDerinlik = 512;

bool cokDerinMi(std::string_view metin) {
    int derinlik = 0;
    bool dizgede = false;
    bool kacis = false;
    for (const char c : metin) {
        if (dizgede) {
            if (kacis)
                kacis = false;
            else if (c == '\\')
                kacis = true;
            else if (c == '"')
                dizgede = false;
        } else if (c == '"') {
            dizgede = true;
        } else if (c == '[' || c == '{') {
            if (++derinlik > kEnFazlaDerinlik)
                return true;
        } else if (c == ']' || c == '}') {
            --derinlik;
        }
    }
    return false;
}

// Builds the tree from the parser's events as the library's own reader would, but each object and
// list is made at its end, at its full size, from its members gathered on one stack. The library's
// reader inserts every member into the ordered object as it comes, growing the object's vector
// step by step (a key kept in order is const, so each growth copies every key), which cost about as
// much as the parsing itself on a list of hundreds of records.
class AgacKurucu {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    // The slot of the whole value: the stack's first entry.
    AgacKurucu() { yigin_.emplace_back(); }

    bool null() { return koy(Json(nullptr)); }
    bool boolean(bool deger) { return koy(Json(deger)); }
    bool number_integer(number_integer_t deger) { return koy(Json(deger)); }
    bool number_unsigned(number_unsigned_t deger) { return koy(Json(deger)); }
    bool number_float(number_float_t deger, const string_t &) { return koy(Json(deger)); }
    bool string(string_t &deger) { return koy(Json(deger)); }
    bool binary(binary_t &deger) { return koy(Json::binary(deger)); }
    bool key(string_t &anahtar) {
        anahtar_ = anahtar;
        return true;
    }
    bool start_object(std::size_t) { return ac(); }
    bool start_array(std::size_t) { return ac(); }

    bool end_object() {
        const std::size_t bas = kapat();
        Json nesne(Json::value_t::object);
        auto &alanlar = nesne.get_ref<Json::object_t &>();
        alanlar.reserve(yigin_.size() - bas - 1);
        for (std::size_t i = bas + 1; i < yigin_.size(); ++i) {
            auto &[anahtar, deger] = yigin_[i];
            // A key given twice keeps its first place and takes the last value, as in the
            // library's reader.
            auto ayni = alanlar.begin();
            while (ayni != alanlar.end() && ayni->first != anahtar)
                ++ayni;
            if (ayni != alanlar.end())
                ayni->second = std::move(deger);
            else
                alanlar.emplace_back(std::move(anahtar), std::move(deger));
        }
        return bitir(bas, std::move(nesne));
    }

    bool end_array() {
        const std::size_t bas = kapat();
        Json liste(Json::value_t::array);
        auto &ogeler = liste.get_ref<Json::array_t &>();
        ogeler.reserve(yigin_.size() - bas - 1);
        for (std::size_t i = bas + 1; i < yigin_.size(); ++i)
            ogeler.push_back(std::move(yigin_[i].second));
        return bitir(bas, std::move(liste));
    }

    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) { return false; }

    Json sonuc() { return std::move(yigin_.front().second); }

private:
    // A value in its container's place, or as the whole value.
    bool koy(Json deger) {
        if (baslar_.empty())
            yigin_.front().second = std::move(deger);
        else
            yigin_.emplace_back(std::move(anahtar_), std::move(deger));
        return true;
    }
    // A container's slot in its parent, kept with its key until its members are in.
    bool ac() {
        if (baslar_.empty()) {
            baslar_.push_back(0);
        } else {
            baslar_.push_back(yigin_.size());
            yigin_.emplace_back(std::move(anahtar_), Json());
        }
        return true;
    }
    std::size_t kapat() {
        const std::size_t bas = baslar_.back();
        baslar_.pop_back();
        return bas;
    }
    bool bitir(std::size_t bas, Json deger) {
        yigin_.resize(bas + 1);
        yigin_[bas].second = std::move(deger);
        return true;
    }

    std::vector<std::pair<std::string, Json>> yigin_;
    std::vector<std::size_t> baslar_;
    std::string anahtar_;
};

} // namespace

Json jsonOku(std::string_view metin) {
    if (cokDerinMi(metin))
        return Json(Json::value_t::discarded);
    AgacKurucu kurucu;
    if (!Json::sax_parse(metin.begin(), metin.end(), &kurucu))
        return Json(Json::value_t::discarded);
    return kurucu.sonuc();
}

} // namespace tarvix
