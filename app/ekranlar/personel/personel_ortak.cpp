/*
 * Frames the staff screens and holds the display rules they share. personelBasligi builds the
 * header, and personelDurumKarti stands in for the content, choosing its card from the error and
 * from the owner flag the caller passes, usually the answer of personelSahipMi. The remaining
 * functions keep no state: they turn a status, score, name or width into colours, text or a column
 * count, so equal input looks the same on each screen.
 */
#include "app/ekranlar/personel/personel_ortak.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/ortak/modul_basligi_ayari.h"
#include "app/ekranlar/personel/personel_hata.h"
#include "app/ekranlar/personel/personel_kayit.h"
#include "app/ekranlar/personel/personel_parcalari.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/auth_state.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

} // namespace

// The first text of a tab is the key by which a screen names itself as the active one, as the
// dashboard does with "panel"; a key changed here has to change in that screen too.
QList<DpxSekme> personelSekmeleri() {
    return {modulSekmesi("panel", "Panel", "/personel", 0xf009),
            modulSekmesi("personeller", "Personeller", "/personel/personeller", 0xf0c0),
            modulSekmesi("departmanlar", "Departmanlar", "/personel/departmanlar", 0xf0e8),
            modulSekmesi("pozisyonlar", "Pozisyonlar", "/personel/pozisyonlar", 0xf2c1),
            modulSekmesi("izin", "İzin", "/personel/izin", 0xf274),
            modulSekmesi("mesai", "Mesai", "/personel/mesai", 0xf1da),
            modulSekmesi("avans", "Avans", "/personel/avans", 0xf555),
            modulSekmesi("zimmet", "Zimmet", "/personel/zimmet", 0xf109),
            modulSekmesi("performans", "Performans", "/personel/performans", 0xf201),
            modulSekmesi("cihazlar", "Cihazlar", "/personel/cihaz-ayarlar", 0xf577)};
}

DpxModulBaslik *personelBasligi(Kapsayici &oturum, const QString &aktif, QList<QWidget *> eylemler,
                                QWidget *ust) {
    // The highlighted tab leads nowhere: its screen is the one shown.
    return new DpxModulBaslik(modulBaslikAyari(oturum, Ikon{0xf234}, QStringLiteral("Personel Yönetimi"),
                                               QStringLiteral("Çalışan, organizasyon ve operasyon kayıtları"),
                                               personelSekmeleri(), aktif, std::move(eylemler),
                                               ModulSekmeSecimi::yalnizBaskasi),
                              ust);
}

bool personelSahipMi(Kapsayici &oturum) {
    // Without a signed-in user the value is empty, and the answer is false.
    const auto &kullanici = oturum.al<AuthNotifier>().state().user;
    return kullanici && (kullanici->isOwner || kullanici->isSuperAdmin);
}

QWidget *personelDurumKarti(std::exception_ptr hata, bool sahip, std::function<void()> tekrarDene,
                            const QString &webYolu, QWidget *ust) {
    // No error means the load is still running, so the retry and the web path are not used here.
    if (!hata)
        return DpxDurumKarti::yukleniyor(DpxDurumKarti::Cerceve::kart, ust);
    const PersonelHata h = PersonelHata::den(hata);
    BilgiKarti a;
    // The order of the cases matters: a missing route comes first, then a 403 for a user who is
    // not the owner. An owner's 403 falls through to the plain error card, since the advice to ask
    // the firm's administrator for a role would not help an owner.
    if (h.rotaYok()) {
        a = {.simge = Ikon{0xf1e6},
             .ton = P::amber600,
             .baslik = QStringLiteral("Sunucuda henüz etkin değil"),
             .metin = QStringLiteral(
                 "Personel Yönetimi masaüstü uçları sunucuda henüz etkin değil. Sunucu "
                 "güncellendiğinde bu ekran kendiliğinden çalışır; o zamana kadar web panelini "
                 "kullanabilirsiniz.")};
        a.eylemler << new DpxDugme({.etiket = QStringLiteral("Web'de aç"),
                                    .simge = Ikon{0xf35d},
                                    .birincil = true,
                                    .eylem = [webYolu] {
                                        siteyiAc(webYolu);
                                    }});
    } else if (h.kod() == 403 && !sahip) {
        a = {.simge = Ikon{0xf023},
             .ton = P::gri500,
             .baslik = QStringLiteral("Bu bölüm için yetkiniz yok"),
             .metin =
                 h.message() + QStringLiteral(" Personel kayıtlarını görmek için rolünüze \"Çalışanlar › "
                                              "Görüntüle\" izni verilmelidir; firma yöneticinize başvurun.")};
    } else {
        return DpxDurumKarti::hata(h.message(), std::move(tekrarDene), DpxDurumKarti::Cerceve::kart, ust);
    }
    // Only the two information cards get here. The error card has already returned and taken the
    // retry with it, so the function is moved from once on either path.
    if (tekrarDene)
        a.eylemler << DpxDurumKarti::tekrarDeneDugmesi(std::move(tekrarDene));
    return bilgiKarti(std::move(a), ust);
}

PrRenk prDurumRengi(const QString &durum) {
    const QString sinif = durumSinifi(durum);
    if (sinif == u"bekliyor")
        return {QColor(P::turuncu50), QColor(P::turuncu700)};
    if (sinif == u"olumlu")
        return {QColor(P::yesil50), QColor(P::yesil700)};
    if (sinif == u"odendi")
        return {QColor(P::camgobegi50), QColor(P::camgobegi700)};
    if (sinif == u"olumsuz")
        return {QColor(P::kirmizi50), QColor(P::kirmizi600)};
    // Any class not named above ends in grey, so an unknown status is still drawn.
    return {QColor(P::gri100), QColor(P::gri500)};
}

PrRenk prPuanRengi(std::optional<double> puan) {
    if (!puan)
        return {QColor(P::gri100), QColor(P::gri500)};
    // Each band includes its lower bound and the tests run from the top down: 85 is green, 84.9
    // and 70 are blue, 69.9 and 50 are orange, 49.9 is red.
    if (*puan >= 85)
        return {QColor(P::yesil50), QColor(P::yesil700)};
    if (*puan >= 70)
        return {QColor(P::mavi50), QColor(P::mavi700)};
    if (*puan >= 50)
        return {QColor(P::turuncu50), QColor(P::turuncu700)};
    return {QColor(P::kirmizi50), QColor(P::kirmizi600)};
}

QString prPuanMetni(std::optional<double> puan) {
    if (!puan)
        return QStringLiteral("—");
    // A whole score drops its decimals, so 85 gives "85", while 72.5 gives "72,5" with the Turkish
    // comma.
    if (*puan == std::floor(*puan))
        return QString::number(qint64(*puan));
    return QString::number(*puan, 'f', 1).replace(u'.', u',');
}

QColor prAvatarRengi(const QString &ad) {
    static const QRgb kPalet[] = {P::mavi600,      P::yesil700,   P::amber600, P::mor700,
                                  P::camgobegi700, P::kirmizi600, P::gok700,   P::amber700};
    // A sum of code points is the same on each run, which a seeded hash would not promise. "Ali"
    // is 65 + 108 + 105 = 278, and 278 % 8 = 6 picks gok700. An empty name sums to 0 and takes the
    // first colour.
    quint64 toplam = 0;
    for (const char32_t c : ad.toUcs4())
        toplam += c;
    // The divisor is the number of palette entries, so the two have to change together.
    return QColor(kPalet[toplam % 8]);
}

int prKpiSutunSayisi(int genislik, int enAzGenislik, int adet) {
    if (adet < 1)
        return 1;
    // A width below one tile still gives one column, and a least width of 0 or less puts all tiles
    // in one row.
    int c = std::clamp(enAzGenislik > 0 ? genislik / enAzGenislik : adet, 1, adet);
    // Seven tiles at 190 px in 1200 px fit six columns, which would leave one tile over (7 % 6 =
    // 1); five columns make rows of five and two instead.
    if (c < adet && c > 2 && adet % c == 1)
        --c;
    return c;
}

} // namespace tarvix
