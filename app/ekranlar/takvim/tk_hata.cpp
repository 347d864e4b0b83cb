/*
 * Turns a failed calendar request into a TkHata that carries a text to show and the field errors
 * of the answer. An answer goes through yanittan and a failure without one through aktarimdan,
 * both under the single rule table of kurallar(); den does the same for a caught error of another
 * kind. The tkHataMetni pair goes through den and keeps just the message.
 */
#include "app/ekranlar/takvim/tk_hata.h"

#include "app/ekranlar/ortak/alan_hatalari.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/modul_hatasi_den.h"
#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

namespace {

const QString kAyarReddi = QStringLiteral("Takvim ayarlarını değiştirme yetkiniz yok.");

// Keeps one message for each field. The body {"title": ["", " Zorunlu "], "color": []} gives title
// → "Zorunlu" and no entry for color.
QMap<QString, QString> alanHatalariOku(const Json &govde) {
    QMap<QString, QString> sonuc;
    const Json &hatalar = azAlan(govde, "errors");
    if (!hatalar.is_object())
        return sonuc;
    for (auto it = hatalar.begin(); it != hatalar.end(); ++it) {
        const Json &v = it.value();
        QString ilk;
        if (v.is_array()) {
            for (const Json &e : v)
                if (ilk = tkMetin(e).trimmed(); !ilk.isEmpty())
                    break;
        } else {
            ilk = tkMetin(v).trimmed();
        }
        // A list with nothing but blanks leaves ilk empty, so the field is left out and does not
        // show an empty error.
        if (!ilk.isEmpty())
            sonuc.insert(QString::fromStdString(it.key()), ilk);
    }
    return sonuc;
}

} // namespace

const ModulHataKurallari &TkHata::kurallar() {
    // Built once, on the first call. The designated initialisers must keep the order in which
    // ModulHataKurallari declares its members.
    static const ModulHataKurallari k{
        .durumlar = {{404, QStringLiteral("Kayıt bulunamadı ya da artık görüntülenemiyor.")},
                     {409, ModulHataKurallari::kCakisma},
                     {422, QStringLiteral("Girilen bilgiler geçersiz.")},
                     {429, ModulHataKurallari::kCokIstek, SunucuMetni::genel}},
        .ucYok = ModulHataKurallari::kOzellikYok,
        .nesnesizGecersiz = false,
        .beklenmeyenTuru = ApiErrorKind::unknown,
        // Only the server's own words for a refused right mark it; a 403 with any other text (or
        // none) is about something else.
        .yetkiReddi = [](const QString &mesaj, const Json &) {
            // The match is exact: should the server reword either sentence, the 403 would no
            // longer be marked as a refused right.
            return mesaj == kYetkiYok || mesaj == kAyarReddi;
        }};
    return k;
}

TkHata::TkHata(QString message, std::optional<int> kod, ApiErrorKind kind,
               QMap<QString, QString> alanHatalari, bool belirsiz, bool reddedildi)
    : ModulHatasi(std::move(message), kod, kind, Json::object(), {}, belirsiz, reddedildi),
      alanHatalari_(std::move(alanHatalari)) {}

TkHata::TkHata(ModulHatasi temel, QMap<QString, QString> alanHatalari)
    : ModulHatasi(std::move(temel)), alanHatalari_(std::move(alanHatalari)) {}

// Reads through the shared helper, not from the alanHatalari_ map directly.
QList<std::pair<QString, QString>> TkHata::hatalar() const {
    return modulAlanHatalari(*this);
}

TkHata TkHata::yanittan(const HttpYanit &yanit, bool yazma) {
    // The body is read twice: by the base for the message and the kind, and here for the field
    // map.
    return TkHata(ModulHatasi::yanittan(kurallar(), yanit.durum, yanit.govde, yazma),
                  alanHatalariOku(yanit.govde));
}

TkHata TkHata::aktarimdan(const HttpHatasi &hata, bool yazma) {
    // There is no body here, so the field map stays empty.
    return TkHata(ModulHatasi::aktarimdan(kurallar(), hata, yazma));
}

TkHata TkHata::den(const std::exception &hata) {
    return modulHatasiDen<TkHata>(hata, false);
}

TkHata TkHata::den(std::exception_ptr hata) {
    return yakala<TkHata>(std::move(hata));
}

QString tkHataMetni(std::exception_ptr hata) {
    return TkHata::den(std::move(hata)).message();
}

QString tkHataMetni(const std::exception &hata) {
    return TkHata::den(hata).message();
}

} // namespace tarvix
