/*
 * Carries out the currency page's writes and shapes what they send and show. The actions that need
 * consent ask for it first, then hand calistir() a function that picks the client call; calistir()
 * takes the lock, awaits the answer, releases the lock, reports and reloads. Dialogs are awaited
 * with the lock free, so mesgul() is asked again after each confirmation. The controller can be
 * destroyed during an await, hence the QPointer tested before members are used again. The free
 * functions convert between the form's text, the server's numbers and the preview's lines.
 */
#include "app/ekranlar/depo/doviz/doviz_denetleyici.h"

#include "app/ekranlar/depo/depo_hata.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/depo/doviz/depo_doviz_istemci.h"
#include "app/kit/dpx_sayi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/ekranlar/depo/depo_sayi.h"

namespace tarvix {

QString dovizSunucuSayisi(const QString &metin) {
    // The kit's reader, four decimals, a minus too, the point before one or two digits kept as
    // the decimal point as this form always read it; a text that does not read goes as it is.
    DpxSayiKurali kural = depoMiktarKurali({}, true);
    kural.nokta = DpxNokta::ondalik;
    if (const std::optional<double> d = dpxSayiOku(metin, kural))
        return dpxSayiMetni(*d);
    // An unreadable text such as "abc" is passed on trimmed and not turned into 0 here.
    return metin.trimmed();
}

QString dovizSade(double sayi) {
    return dpxSayiYaz(sayi);
}

// Builds the flat map the settings call posts, with the values as text. With USD on and EUR off it
// holds "elle_USD_aktif" = "1" and "elle_USD" with the rate, and no key for EUR.
Json dovizAyarHaritasi(const DovizAyarGirdisi &g) {
    const auto sayi = [](const QString &m) {
        // A blank margin or brake threshold counts as 0. Manual rates do not pass through this
        // lambda, so a blank one is not replaced by a zero rate.
        return dovizSunucuSayisi(m.trimmed().isEmpty() ? QStringLiteral("0") : m);
    };
    Json harita{{"kur_turu", g.kurTuru.toStdString()},
                {"yuvarlama", g.yuvarlama.toStdString()},
                {"marj_yuzde", sayi(g.marj).toStdString()},
                {"fren_esik_yuzde", sayi(g.fren).toStdString()}};
    for (const DovizAyarGirdisi::Elle &e : g.elle) {
        if (!e.acik)
            continue;
        harita["elle_" + e.kod.toStdString() + "_aktif"] = "1";
        harita["elle_" + e.kod.toStdString()] = dovizSunucuSayisi(e.metin).toStdString();
    }
    return harita;
}

// One line per sample, old price to new, with "ilk gönderim" in place of an old price that does
// not exist. With 5 samples for 12 changing products a last line says that the first 5 are shown;
// with 12 for 12 it is not added.
QStringList dovizGuncellemeMaddeleri(const DovizOnizleme &o) {
    QStringList maddeler;
    for (const OnizlemeOrnegi &r : o.ornek)
        maddeler << r.ad + QStringLiteral(": ") +
                        (r.eski ? sayiTr(*r.eski, 2) + QStringLiteral(" ₺")
                                : QStringLiteral("ilk gönderim")) +
                        QStringLiteral(" → ") + sayiTr(r.yeni, 2) + QStringLiteral(" ₺");
    if (o.ornek.size() < o.degisecek)
        maddeler << QStringLiteral("İlk ") + QString::number(o.ornek.size()) +
                        QStringLiteral(" ürün gösteriliyor.");
    return maddeler;
}

// sorgu becomes the list's starting query, and a null arayuz falls back to
// FiyatArayuzu::program().
DovizDenetleyici::DovizDenetleyici(Kapsayici &oturum, DovizSorgusu sorgu, QWidget *baglam,
                                   const FiyatArayuzu *arayuz, QObject *ust)
    : SayfaliListe(dovizSayfasiProvider(oturum), std::move(sorgu), ust), oturum_(oturum), baglam_(baglam),
      arayuz_(arayuz ? *arayuz : FiyatArayuzu::program()) {
    aramaBeklemesiAyarla(kAramaBeklemesi);
}

DovizDenetleyici::~DovizDenetleyici() = default;

// The shared path of the writes. basari is shown only when the server sends no message, and
// "Tamam" when both are empty.
QCoro::Task<> DovizDenetleyici::calistir(Islem islem, QString basari) {
    QPointer<DovizDenetleyici> ben(this);
    // If another operation holds the lock this returns without a word, so a second click sends
    // nothing.
    if (!kilitAl())
        co_return;
    DepoDovizIstemci &istemci = depoDovizIstemciProvider(oturum_);
    // yanitiBekle turns a failure into a value in hata instead of an exception at the await, so
    // the lock below is released after a failure as well as after a success.
    QCoro::Task<IstekYaniti<QString>> gorev = yanitiBekle(islem(istemci));
    const IstekYaniti<QString> yanit = co_await std::move(gorev);
    if (!ben)
        co_return;
    // Released before the error dialog, which may stay open for long and would otherwise keep the
    // page busy.
    kilidiBirak();
    const std::exception_ptr &hata = yanit.hata;
    if (!hata) {
        // deger may be dereferenced here only because hata is empty.
        const QString &mesaj = *yanit.deger;
        arayuz_.bildirim(baglam_,
                         mesaj.isEmpty() ? (basari.isEmpty() ? QStringLiteral("Tamam") : basari) : mesaj, {});
        tazele();
        co_return;
    }
    // A lost answer may have changed the settings or the prices: the page shows which.
    const bool belirsiz = depoBelirsiz(hata);
    // Starts the reload before the dialog opens, so the page need not wait for it to be closed. A
    // definite refusal is only reported, without a reload.
    if (belirsiz)
        tazele();
    QString baslik = belirsiz ? kYanitsiz : depoHataMetni(hata);
    co_await arayuz_.hata(baglam_, std::move(baslik), QString());
}

QCoro::Task<> DovizDenetleyici::kurYenile() {
    if (mesgul())
        co_return;
    Islem islem = [](DepoDovizIstemci &c) {
        return c.dovizKurYenile();
    };
    co_await calistir(std::move(islem));
}

// Works in two locked stretches with the user's decision between them: the preview here, then the
// update inside calistir(). The preview does not use calistir() because its answer is a
// DovizOnizleme, not a message, and there is nothing to reload after it.
QCoro::Task<> DovizDenetleyici::simdiGuncelle() {
    QPointer<DovizDenetleyici> ben(this);
    if (!kilitAl())
        co_return;
    DepoDovizIstemci &istemci = depoDovizIstemciProvider(oturum_);
    QCoro::Task<IstekYaniti<DovizOnizleme>> gorev = yanitiBekle(istemci.dovizOnizle());
    const IstekYaniti<DovizOnizleme> yanit = co_await std::move(gorev);
    if (!ben)
        co_return;
    // Must be released before calistir() below, which takes the lock itself and would return at
    // once if it were still held.
    kilidiBirak();
    const std::exception_ptr &hata = yanit.hata;
    const std::optional<DovizOnizleme> &onizleme = yanit.deger;
    if (hata) {
        // A preview changes nothing: a lost one is only asked again.
        QString baslik = depoBelirsiz(hata)
                             ? QStringLiteral("Sunucudan yanıt alınamadı. Lütfen tekrar deneyin.")
                             : depoHataMetni(hata);
        co_await arayuz_.hata(baglam_, std::move(baslik), QString());
        co_return;
    }
    // Tested before the count, so a held rate change with degisecek 0 is reported as waiting for
    // approval and not as prices already up to date.
    if (onizleme->fren) {
        QString baslik = QStringLiteral("Kur değişimi onay bekliyor");
        QString metin =
            QStringLiteral("Önce üstteki \"Onayla ve Güncelle\" düğmesiyle kur değişimini onaylayın.");
        co_await arayuz_.hata(baglam_, std::move(baslik), std::move(metin));
        co_return;
    }
    if (onizleme->degisecek == 0) {
        arayuz_.bildirim(baglam_, QStringLiteral("Tüm site fiyatları zaten güncel"), {});
        co_return;
    }
    QString baslik =
        sayiTr(double(onizleme->degisecek)) + QStringLiteral(" ürünün site fiyatı güncellensin mi?");
    QString etiket = QStringLiteral("Evet, güncelle");
    DpxOnayAyari ayar;
    ayar.metin = QStringLiteral("Fiyatlar güncel kur ve ayarlarınızla hesaplanıp sitenize gönderilecek.");
    ayar.maddeler = dovizGuncellemeMaddeleri(*onizleme);
    const bool evet = co_await arayuz_.onay(baglam_, std::move(baslik), std::move(etiket), std::move(ayar));
    // ben comes first because mesgul() needs a living object. The busy test is repeated since
    // another operation may have started while the dialog was open.
    if (!ben || !evet || mesgul())
        co_return;
    Islem islem = [](DepoDovizIstemci &c) {
        return c.dovizGuncelle();
    };
    co_await calistir(std::move(islem));
}

// Asks before sending, as approval both updates the prices and makes these rates the base of the
// next brake check.
QCoro::Task<> DovizDenetleyici::frenOnay() {
    if (mesgul())
        co_return;
    QPointer<DovizDenetleyici> ben(this);
    QString baslik = QStringLiteral("Kur değişimini onaylıyor musunuz?");
    QString etiket = QStringLiteral("Onayla ve güncelle");
    DpxOnayAyari ayar;
    ayar.metin =
        QStringLiteral("Dövizli ürünlerin site fiyatları yeni kurla hesaplanıp gönderilecek. Bu kurlar "
                       "sonraki fren kontrolünün de tabanı olacak.");
    ayar.tehlike = true;
    const bool evet = co_await arayuz_.onay(baglam_, std::move(baslik), std::move(etiket), std::move(ayar));
    if (!ben || !evet || mesgul())
        co_return;
    Islem islem = [](DepoDovizIstemci &c) {
        return c.dovizFrenOnay();
    };
    co_await calistir(std::move(islem));
}

// Does not set the switch itself: after a yes the new state arrives with the reload in calistir(),
// and after a no nothing is sent.
QCoro::Task<> DovizDenetleyici::otomatik(bool acik) {
    if (mesgul())
        co_return;
    QPointer<DovizDenetleyici> ben(this);
    QString baslik = acik ? QStringLiteral("Otomatik güncelleme açılsın mı?")
                          : QStringLiteral("Otomatik güncelleme kapatılsın mı?");
    QString etiket = acik ? QStringLiteral("Evet, aç") : QStringLiteral("Evet, kapat");
    DpxOnayAyari ayar;
    ayar.metin = acik ? QStringLiteral("Her iş günü TCMB bülteni yayımlandıktan sonra dövizli ürünlerin site "
                                       "fiyatları yeni kurla güncellenecek.")
                      : QStringLiteral("Site fiyatları kur değişse de sabit kalır; yalnız \"Site Fiyatlarını "
                                       "Güncelle\" dediğinizde değişir.");
    // Only switching off is marked as dangerous; switching on gets the plain dialog.
    ayar.tehlike = !acik;
    const bool evet = co_await arayuz_.onay(baglam_, std::move(baslik), std::move(etiket), std::move(ayar));
    if (!ben || !evet || mesgul())
        co_return;
    Islem islem = [acik](DepoDovizIstemci &c) {
        return c.dovizOtomatik(acik);
    };
    co_await calistir(std::move(islem));
}

QCoro::Task<> DovizDenetleyici::ayarKaydet(Json ayarlar) {
    if (mesgul())
        co_return;
    // The lambda is not mutable, so its captured map is const and the client's by-value parameter
    // receives a copy.
    Islem islem = [ayarlar = std::move(ayarlar)](DepoDovizIstemci &c) {
        return c.dovizAyarKaydet(ayarlar);
    };
    QString basari = QStringLiteral("Kur ayarları kaydedildi");
    co_await calistir(std::move(islem), std::move(basari));
}

} // namespace tarvix
