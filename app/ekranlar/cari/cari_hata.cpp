/*
 * Turns server answers, transport failures and exceptions into one kind of account error, with the
 * text to show the user. The shared module code does the sorting, led by the rules in kurallar;
 * what is added here is the account wording and the reading of field errors and delete blocks.
 * cariVerisi prepares the data that hatalar later reads, so the "_kok_hatalar" key must stay the
 * same in both.
 */
#include "app/ekranlar/cari/cari_hata.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/cari/cari_secenek_veri.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/modul_hatasi_den.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <functional>
#include <stdexcept>
#include <typeinfo>
#include <variant>

namespace tarvix {

namespace {

// The data object, with the root "hatalar" kept beside it: a form's field errors come in either.
Json cariVerisi(const Json &govde) {
    // veri is a separate value, so the answer itself stays unchanged. For example
    // {"data":{"a":1},"hatalar":{"tutar":"x"}} becomes {"a":1,"_kok_hatalar":{"tutar":"x"}}.
    Json veri = azM(azAlan(govde, "data"));
    if (const Json &kok = azAlan(govde, "hatalar"); kok.is_object())
        veri["_kok_hatalar"] = kok;
    return veri;
}

} // namespace

// Built once, on the first call, and shared by reference afterwards.
const ModulHataKurallari &CariHata::kurallar() {
    static const ModulHataKurallari k{
        .durumlar = {{404, QStringLiteral("Cari bulunamadı ya da görüntüleme yetkiniz yok.")},
                     {409, ModulHataKurallari::kCakisma},
                     {422, QStringLiteral("Girilen bilgileri kontrol edin.")},
                     {429, ModulHataKurallari::kCokIstek, SunucuMetni::genel}},
        .ucYok = ModulHataKurallari::kOzellikYok,
        .veriOku = cariVerisi,
        // A refusal without a word of its own, or in the server's standard words, is about the
        // right; any other text names another reason (a module the firm lacks …).
        .yetkiReddi = [](const QString &mesaj, const Json &) {
            return mesaj.isEmpty() || mesaj == kYetkiYok;
        }};
    return k;
}

// This and the next two carry no status code, because no answer came with one; their kind tells
// them apart.
const CariHata &CariHata::zamanAsimi() {
    static const CariHata k(kurallar().zamanAsimi, std::nullopt, ApiErrorKind::timeout);
    return k;
}

const CariHata &CariHata::baglanti() {
    static const CariHata k(kurallar().baglanti, std::nullopt, ApiErrorKind::network);
    return k;
}

const CariHata &CariHata::iptal() {
    static const CariHata k(kurallar().iptal, std::nullopt, ApiErrorKind::cancelled);
    return k;
}

const CariHata &CariHata::beklenmeyen() {
    static const CariHata k(ModulHatasi::beklenmeyen(kurallar()));
    return k;
}

CariHata::CariHata(QString message, std::optional<int> kod, ApiErrorKind kind, Json veri, bool belirsiz,
                   bool yetkiReddi)
    : ModulHatasi(std::move(message), kod, kind, std::move(veri), {}, belirsiz, yetkiReddi) {}

CariHata CariHata::yanittan(std::optional<int> durum, const Json &govde, bool yazma) {
    return CariHata(ModulHatasi::yanittan(kurallar(), durum, govde, yazma));
}

CariHata CariHata::aktarimdan(const HttpHatasi &hata, bool yazma) {
    // Once an answer arrived, its status and body decide: a 404 gets the account text above. The
    // transport rules speak only when there was none.
    if (const auto &yanit = hata.yanit())
        return yanittan(yanit->durum, yanit->govde, yazma);
    return CariHata(ModulHatasi::aktarimdan(kurallar(), hata, yazma));
}

CariHata CariHata::den(const std::exception &hata) {
    return modulHatasiDen<CariHata>(hata);
}

CariHata CariHata::den(std::exception_ptr hata) {
    return yakala<CariHata>(std::move(hata));
}

QMap<QString, QString> CariHata::hatalar() const {
    const Json &ic = azAlan(veri(), "hatalar");
    // The two sources are not merged: an object inside the data wins, even an empty one, and the
    // root's errors count only when there is none. Fields whose text reads as empty are left out
    // below.
    const Json kaynak = azM(ic.is_object() ? ic : azAlan(veri(), "_kok_hatalar"));
    QMap<QString, QString> sonuc;
    for (auto it = kaynak.begin(); it != kaynak.end(); ++it)
        if (const QString t = crS(it.value()); !t.isEmpty())
            sonuc.insert(QString::fromStdString(it.key()), t);
    return sonuc;
}

std::optional<SilmeEngelleri> CariHata::engeller() const {
    // A 409 is also used for plain conflicts, so the status alone is not enough: one of the two
    // keys must be there too. A 409 with neither gives nullopt.
    if (kod() != 409 || !(veri().contains("fatura") || veri().contains("silinebilir")))
        return std::nullopt;
    return SilmeEngelleri::oku(veri());
}

QString cariHataMetni(std::exception_ptr hata) {
    return CariHata::den(hata).message();
}

QString cariHataMetni(const std::exception &hata) {
    return CariHata::den(hata).message();
}

// The decision is left to the shared retry rule for reads; nothing in it is special to accounts.
std::optional<std::chrono::milliseconds> crYenidenDene(int deneme, std::exception_ptr hata) {
    return ModulAktarim::okumaTekrari(deneme, std::move(hata));
}

} // namespace tarvix
