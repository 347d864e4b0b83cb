#include "app/ekranlar/eticaret/ssy_okuma.h"

#include "app/ekranlar/eticaret/ssy_cozumleyici.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace tarvix::ssy {

Liste listeAdi(std::string_view anahtar) {
    if (anahtar == "marketplaces")
        return Liste::pazaryeri;
    if (anahtar == "marketplace_products")
        return Liste::urun;
    if (anahtar == "warehouse_products")
        return Liste::depo;
    if (anahtar == "mappings")
        return Liste::esleme;
    if (anahtar == "stock_sync_alerts")
        return Liste::alarm;
    return Liste::yok;
}

namespace {

// Real data nests a few levels; anything deeper than this is dropped unread.
constexpr int kEnDerin = 64;

// Builds one value from the parser's events, as the parser's own document builder does: a key
// given twice in an object keeps its first place and its last value.
class Kurucu {
public:
    void basla(Json *hedef) {
        hedef_ = hedef;
        yigin_.clear();
    }
    Json *koy(Json &&v) {
        if (yigin_.empty()) {
            *hedef_ = std::move(v);
            return hedef_;
        }
        Json &ust = *yigin_.back();
        if (ust.is_array()) {
            ust.push_back(std::move(v));
            return &ust.back();
        }
        Json &yer = ust[anahtar_];
        yer = std::move(v);
        return &yer;
    }
    // A container's elements go into it until it is closed. A value inside a container is not
    // moved while that container is open, so the pointers held stay valid.
    void ac(Json &&kap) { yigin_.push_back(koy(std::move(kap))); }
    void kapat() { yigin_.pop_back(); }
    void anahtar(const std::string &k) { anahtar_ = k; }

private:
    Json *hedef_ = nullptr;
    std::vector<Json *> yigin_;
    std::string anahtar_;
};

constexpr int kListeSayisi = 6;

// The parser's events. Depths count the containers open around an event: the document's top
// value opens at 0, "data" at 1, a list at 2, its records at 3, their fields' values at 4.
class Isleyici {
public:
    Isleyici(OkumaAlicisi &alici, Json &zarf) : alici_(alici) {
        zarf_.basla(&zarf);
        for (int l = 0; l < kListeSayisi; ++l) {
            Kalip &k = kaliplar_[size_t(l)];
            k.anahtarlar = alici.alanlar(Liste(l));
            if (k.anahtarlar.empty())
                continue;
            k.nesne = Json::object();
            for (std::string_view a : k.anahtarlar)
                k.nesne[std::string(a)] = nullptr;
            // The object holds all its keys now: the places of its values no longer move.
            for (std::string_view a : k.anahtarlar)
                k.yuvalar.push_back(&k.nesne[std::string(a)]);
            k.dolu.assign(k.yuvalar.size(), false);
        }
    }

    bool null() { return deger(Json(nullptr)); }
    bool boolean(bool b) { return deger(Json(b)); }
    bool number_integer(Json::number_integer_t n) { return deger(Json(n)); }
    bool number_unsigned(Json::number_unsigned_t n) { return deger(Json(n)); }
    bool number_float(Json::number_float_t d, const Json::string_t &) { return deger(Json(d)); }
    bool string(Json::string_t &m) {
        // A field's text goes into the text its place held for the record before: the parser
        // reads a hundred thousand records, and their places are taken again record after record.
        if (!atla_ && kayit_ != Liste::yok && alanda() && alan_ >= 0) {
            Json &yuva = *kalip().yuvalar[size_t(alan_)];
            if (yuva.is_string())
                yuva.get_ref<std::string &>() = m;
            else
                yuva = m;
            kalip().dolu[size_t(alan_)] = true;
            return true;
        }
        return deger(Json(m));
    }
    bool binary(Json::binary_t &) { return true; }

    bool start_object(std::size_t) { return ac(true); }
    bool start_array(std::size_t) { return ac(false); }
    bool end_object() { return kapat(); }
    bool end_array() { return kapat(); }

    bool key(Json::string_t &k) {
        if (atla_)
            return true;
        const int d = derinlik_;
        if (kayit_ != Liste::yok) {
            if (kalip().anahtarlar.empty())
                kayitKurucu_.anahtar(k);
            else if (d == 4)
                alan_ = alanSirasi(k);
            else
                alanKurucu_.anahtar(k);
            return true;
        }
        if (listede())
            return true;
        if (d == 1) {
            kokAnahtari_ = k;
            veride_ = false;
            if (kokAnahtari_ == "data")
                for (Liste l : {Liste::pazaryeri, Liste::urun, Liste::depo, Liste::esleme, Liste::alarm})
                    alici_.temizle(l);
        } else if (d == 2 && veride_) {
            liste_ = listeAdi(k);
            if (liste_ != Liste::yok)
                alici_.temizle(liste_);
        }
        zarf_.anahtar(k);
        return true;
    }

    bool parse_error(std::size_t, const std::string &, const Json::exception &) { return false; }

private:
    struct Kalip {
        std::span<const std::string_view> anahtarlar;
        Json nesne;
        std::vector<Json *> yuvalar;
        std::vector<bool> dolu;
    };

    Kalip &kalip() { return kaliplar_[size_t(kayit_)]; }
    // Inside a record of a list whose fields are kept by their places, at a field's value.
    bool alanda() const { return derinlik_ == 4 && !kaliplar_[size_t(kayit_)].anahtarlar.empty(); }
    // Among the elements of a list of "data".
    bool listede() const { return derinlik_ == 3 && veride_ && liste_ != Liste::yok; }

    int alanSirasi(const std::string &k) const {
        const Kalip &kp = kaliplar_[size_t(kayit_)];
        for (size_t i = 0; i < kp.anahtarlar.size(); ++i)
            if (kp.anahtarlar[i] == k)
                return int(i);
        return -1;
    }

    bool deger(Json &&v) {
        if (atla_)
            return true;
        if (kayit_ != Liste::yok) {
            if (kalip().anahtarlar.empty()) {
                kayitKurucu_.koy(std::move(v));
            } else if (derinlik_ == 4) {
                if (alan_ >= 0) {
                    *kalip().yuvalar[size_t(alan_)] = std::move(v);
                    kalip().dolu[size_t(alan_)] = true;
                }
            } else {
                alanKurucu_.koy(std::move(v));
            }
            return true;
        }
        // A list's elements that are not objects are left out.
        if (!listede())
            zarf_.koy(std::move(v));
        return true;
    }

    bool ac(bool nesne) {
        if (atla_) {
            ++atla_;
            return true;
        }
        const int d = derinlik_;
        if (d > kEnDerin) {
            atla_ = 1;
            return true;
        }
        Json kap = nesne ? Json::object() : Json::array();
        if (kayit_ != Liste::yok) {
            if (kalip().anahtarlar.empty()) {
                kayitKurucu_.ac(std::move(kap));
            } else if (d == 4) {
                // A field the readers do not read is passed over, whatever it holds.
                if (alan_ < 0) {
                    atla_ = 1;
                    return true;
                }
                kalip().dolu[size_t(alan_)] = true;
                alanKurucu_.basla(kalip().yuvalar[size_t(alan_)]);
                alanKurucu_.ac(std::move(kap));
            } else {
                alanKurucu_.ac(std::move(kap));
            }
            ++derinlik_;
            return true;
        }
        if (listede()) {
            if (!nesne) {
                atla_ = 1;
                return true;
            }
            kayit_ = liste_;
            Kalip &kp = kalip();
            if (kp.anahtarlar.empty()) {
                kayitKurucu_.basla(&kayitNesnesi_);
                kayitKurucu_.ac(std::move(kap));
            } else {
                std::fill(kp.dolu.begin(), kp.dolu.end(), false);
                alan_ = -1;
            }
            ++derinlik_;
            return true;
        }
        if (d == 1) {
            veride_ = nesne && kokAnahtari_ == "data";
            liste_ = Liste::yok;
        }
        zarf_.ac(std::move(kap));
        ++derinlik_;
        return true;
    }

    bool kapat() {
        if (atla_) {
            --atla_;
            return true;
        }
        const int d = --derinlik_;
        if (kayit_ != Liste::yok) {
            Kalip &kp = kalip();
            if (d == 3) {
                const Liste l = kayit_;
                kayit_ = Liste::yok;
                if (kp.anahtarlar.empty()) {
                    kayitKurucu_.kapat();
                    alici_.kayit(l, kayitNesnesi_);
                } else {
                    for (size_t i = 0; i < kp.yuvalar.size(); ++i)
                        if (!kp.dolu[i] && !kp.yuvalar[i]->is_null())
                            *kp.yuvalar[i] = nullptr;
                    alici_.kayit(l, kp.nesne);
                }
                return true;
            }
            if (kp.anahtarlar.empty())
                kayitKurucu_.kapat();
            else
                alanKurucu_.kapat();
            return true;
        }
        zarf_.kapat();
        if (d == 1)
            veride_ = false;
        return true;
    }

    OkumaAlicisi &alici_;
    Kurucu zarf_;
    Kurucu kayitKurucu_;
    Kurucu alanKurucu_;
    Json kayitNesnesi_;
    std::array<Kalip, kListeSayisi> kaliplar_;
    int derinlik_ = 0;
    // The containers still open inside one dropped (too deep, or not read).
    int atla_ = 0;
    std::string kokAnahtari_;
    bool veride_ = false;
    Liste liste_ = Liste::yok;
    // The list whose record is being read, yok between records.
    Liste kayit_ = Liste::yok;
    int alan_ = -1;
};

// The bytes at hand all the text.
struct DuzKaynak {
    const char *p;
    const char *son;
    bool doldur() { return false; }
};

} // namespace

bool tekGecisteOku(const char *bas, const char *son, OkumaAlicisi &alici, Json &zarf) {
    Json okunan;
    Isleyici isleyici(alici, okunan);
    DuzKaynak kaynak{bas, son};
    if (!cozumleme::oku(kaynak, isleyici))
        return false;
    zarf = std::move(okunan);
    return true;
}

namespace {

// The text handed to the reader a few megabytes at a time: before each next step the whole pages
// the reader has passed (after the text's first kBirakilmayanBas bytes) go back to the system.
class BirakanKaynak {
public:
    BirakanKaynak(char *bas, char *son) : p(bas), son(bas), son_(son) {
        const auto sayfa = std::uintptr_t(sysconf(_SC_PAGESIZE));
        sayfa_ = sayfa > 0 ? sayfa : 4096;
        // A text no longer than its head is left whole.
        birakilan_ = son_ - bas <= std::ptrdiff_t(kBirakilmayanBas) ? son_ : yukari(bas + kBirakilmayanBas);
        const char *ilk = birakilan_ < son_ ? birakilan_ : son_;
        // The head and the first step at once.
        this->son = son_ - ilk > kAdim ? ilk + kAdim : son_;
    }
    const char *p;
    const char *son;
    bool doldur() {
        if (son == son_)
            return false;
        char *kadar = asagi(p);
        if (kadar > birakilan_) {
            madvise(birakilan_, std::size_t(kadar - birakilan_), MADV_DONTNEED);
            birakilan_ = kadar;
        }
        son = son_ - p > kAdim ? p + kAdim : son_;
        return true;
    }

private:
    // A few megabytes: one call of the system's every step, the reader never more than that ahead
    // of what is given back.
    static constexpr std::ptrdiff_t kAdim = std::ptrdiff_t(4) << 20;
    char *yukari(char *q) const {
        const auto a = reinterpret_cast<std::uintptr_t>(q);
        return reinterpret_cast<char *>((a + sayfa_ - 1) / sayfa_ * sayfa_);
    }
    char *asagi(const char *q) const {
        const auto a = reinterpret_cast<std::uintptr_t>(q);
        return reinterpret_cast<char *>(a / sayfa_ * sayfa_);
    }

    char *son_;
    std::uintptr_t sayfa_;
    char *birakilan_;
};

// A text in pieces, each taken when the one before is read; the first kBirakilmayanBas bytes kept
// in bas.
struct ParcaliKaynak {
    ParcaKaynagi *kaynak;
    std::string *bas;
    const char *p = nullptr;
    const char *son = nullptr;
    bool bitti = false;

    // False once the text has ended.
    bool doldur() {
        while (!bitti) {
            const std::string_view parca = kaynak->sonraki();
            if (parca.empty()) {
                bitti = true;
                break;
            }
            if (bas->size() < kBirakilmayanBas)
                bas->append(parca.substr(0, kBirakilmayanBas - bas->size()));
            p = parca.data();
            son = p + parca.size();
            return true;
        }
        return false;
    }
};

} // namespace

bool tekGecisteOkuParcali(ParcaKaynagi &kaynak, OkumaAlicisi &alici, Json &zarf, std::string &bas) {
    ParcaliKaynak parcalar{.kaynak = &kaynak, .bas = &bas};
    Json okunan;
    Isleyici isleyici(alici, okunan);
    if (!cozumleme::oku(parcalar, isleyici)) {
        // The text's head is whole wherever the reader stopped.
        while (bas.size() < kBirakilmayanBas && parcalar.doldur()) {
        }
        return false;
    }
    zarf = std::move(okunan);
    return true;
}

bool tekGecisteOkuBirakarak(char *bas, char *son, OkumaAlicisi &alici, Json &zarf) {
    BirakanKaynak kaynak(bas, son);
    Json okunan;
    Isleyici isleyici(alici, okunan);
    if (!cozumleme::oku(kaynak, isleyici))
        return false;
    zarf = std::move(okunan);
    return true;
}

} // namespace tarvix::ssy
