/*
 * Shows two settings cards for order fetching, one for idefix and one for Shopier, each a view
 * over its own controller. The constructors build the widgets once, connect the controller's
 * degisti signal to ciz() and start the first load. Edits go from the fields into the controller,
 * and ciz() brings the controller's state back to the widgets. Saves and fetches run as coroutines
 * that hold the card through a QPointer, so a result arriving after the card is gone is dropped.
 */
#include "app/ekranlar/pazaryeri/kanal/kanal_ayar_kartlari.h"

#include "app/core/tema.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_ayarlari.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// Lays one titled card into ust and gives govde to it as the body; sondaki goes to the header and
// may be null when the card has no header button.
QWidget *kart(QWidget *ust, Ikon simge, const QString &baslik, QWidget *sondaki, QWidget *govde) {
    auto *sar = dpxDikeyDuzen(ust);
    auto *k = new DpxKart(
        new DpxKartBasligi(simge, QColor::fromRgba(Tema::Palet::mavi600), baslik, {}, sondaki), govde);
    sar->addWidget(k);
    return k;
}

// Starts empty: the caller or ciz() fills in the text. Wrapping lets long notes and server errors
// grow downwards instead of widening the card.
QLabel *notEtiketi(QWidget *ust, QRgb renk = Tema::Palet::gri500) {
    QLabel *l = dpxPikselEtiketi({}, 13, QFont::Normal, renk, ust);
    l->setWordWrap(true);
    return l;
}

// A failed save or fetch: the dialog's title by the outcome.
QCoro::Task<> sonucGoster(QPointer<QWidget> baglam, KanalYazimSonucu s, QString hataBasligi) {
    if (!baglam)
        co_return;
    // Success ends with a notification that nobody waits for; the other outcomes open a dialog and
    // the coroutine stays until it is answered.
    if (s.sonuc == KanalSonuc::tamam) {
        dpxBildirim(baglam, s.metin);
        co_return;
    }
    // Only a certain refusal carries the caller's title. An open outcome must not read as a
    // failure, since the write may have gone through.
    QCoro::Task<> h = dpxHata(
        baglam, s.sonuc == KanalSonuc::hata ? hataBasligi : QStringLiteral("Sonuç belirsiz"), s.metin);
    co_await std::move(h);
}

// d is a plain pointer to a child of the card, so it is used before the first wait and not after
// it; past that point the guarded kart is what tells whether the card still exists.
QCoro::Task<> idefixKaydet(QPointer<IdefixSiparisAyarKarti> kart, IdefixAyarDenetleyici *d) {
    QCoro::Task<std::optional<KanalYazimSonucu>> is = d->kaydet();
    const std::optional<KanalYazimSonucu> s = co_await std::move(is);
    // An empty result ends here silently, with neither a notification nor a dialog.
    if (!kart || !s)
        co_return;
    // A failed check sends nothing: its dialog carries only the title.
    if (s->metin == IdefixAyarDenetleyici::kAralikHatasi) {
        // This case is recognised by its text, so the controller has to hand back kAralikHatasi
        // unaltered for the title-only dialog to appear.
        QCoro::Task<> h = dpxHata(kart, s->metin);
        co_await std::move(h);
        co_return;
    }
    QCoro::Task<> g = sonucGoster(kart.data(), *s, QStringLiteral("Kaydedilemedi"));
    co_await std::move(g);
}

// Shared by the save and the fetch. The task comes in already started, and hataBasligi is what
// tells the two apart when the work is refused.
QCoro::Task<> shopierIs(QPointer<ShopierSiparisAyarKarti> kart,
                        QCoro::Task<std::optional<KanalYazimSonucu>> is, QString hataBasligi) {
    const std::optional<KanalYazimSonucu> s = co_await std::move(is);
    if (!kart || !s)
        co_return;
    QCoro::Task<> g = sonucGoster(kart.data(), *s, std::move(hataBasligi));
    co_await std::move(g);
}

} // namespace

// The controller is a child of the card and lives as long as it does, which is why the field
// callbacks can use d_ unguarded.
IdefixSiparisAyarKarti::IdefixSiparisAyarKarti(Kapsayici &oturum, QWidget *ust)
    : QWidget(ust), d_(new IdefixAyarDenetleyici(oturum, this)) {
    setObjectName(QStringLiteral("ids-ayar-karti"));
    yenile_ = new DpxDugme({.etiket = QStringLiteral("Yenile"), .simge = Ikon{0xf2f9}});
    yenile_->setObjectName(QStringLiteral("ids-ayar-yenile"));
    auto *govde = new QWidget;
    auto *g = new QVBoxLayout(govde);
    g->setContentsMargins(16, 12, 16, 14);
    // durum_ stands outside icerik_, so a loading or error text can show while the form itself is
    // hidden.
    durum_ = notEtiketi(govde);
    g->addWidget(durum_);
    icerik_ = new QWidget(govde);
    auto *satir = new SarmaliDuzen(14, 10, false, icerik_);
    oto_ = new DpxOnayKutusu(false, QStringLiteral("Otomatik sipariş çekimi (cron)"), {},
                             [this](bool v) { d_->otomatikAyarla(v); });
    oto_->setObjectName(QStringLiteral("ids-ayar-oto"));
    aralik_ = new DpxGirdi(
        {.sayisal = true, .sonEk = dpxDuzEtiket(QStringLiteral("dk")), .degisti = [this](const QString &m) {
             d_->aralikYaz(m);
         }});
    aralik_->setObjectName(QStringLiteral("ids-ayar-aralik"));
    aralik_->setFixedWidth(120);
    kaydet_ = new DpxDugme({.etiket = QStringLiteral("Ayarı Kaydet"), .birincil = true});
    kaydet_->setObjectName(QStringLiteral("ids-ayar-kaydet"));
    not_ = notEtiketi(icerik_);
    not_->setText(QStringLiteral("Ayar henüz kaydedilmemiş: otomatik çekim kaydedince başlar."));
    satir->addWidget(oto_);
    satir->addWidget(aralik_);
    satir->addWidget(kaydet_);
    satir->addWidget(not_);
    g->addWidget(icerik_);
    kart(this, Ikon{0xf017}, QStringLiteral("Otomatik sipariş çekimi"), yenile_, govde);
    // Connected before the load starts, so a change signalled during yukle() already redraws the
    // card.
    connect(d_, &IdefixAyarDenetleyici::degisti, this, &IdefixSiparisAyarKarti::ciz);
    // Dropping the task handle does not stop the load: a QCoro task starts at the call and runs on
    // by itself.
    QCoro::Task<> t = d_->yukle();
    // Draws the starting state at once instead of leaving unset widgets until the first degisti.
    ciz();
}

// Redraws everything from the controller and keeps no state of its own, so it can run at any time
// and any number of times.
void IdefixSiparisAyarKarti::ciz() {
    const bool var = bool(d_->ayar());
    durum_->setVisible(!var);
    durum_->setText(d_->hata() ? *d_->hata() : QStringLiteral("Yükleniyor…"));
    icerik_->setVisible(var);
    // An empty function leaves the button without an action, so no reload can be started from it
    // while a load or save is running.
    yenile_->setEylem(d_->yukleniyor() || d_->kaydediliyor() ? std::function<void()>()
                                                             : [this] { QCoro::Task<> t = d_->yukle(); });
    oto_->setDeger(d_->otomatik());
    // Written only on a difference, so a redraw set off by typing leaves the text under the user's
    // cursor alone.
    if (aralik_->metin() != d_->aralik())
        aralik_->setMetin(d_->aralik());
    // Without the right to write, the interval stays readable but locked, and the save button
    // disappears.
    aralik_->setSaltOkunur(!d_->yazabilir());
    kaydet_->setVisible(d_->yazabilir());
    kaydet_->setEtiket(d_->kaydediliyor() ? QStringLiteral("Kaydediliyor") : QStringLiteral("Ayarı Kaydet"));
    kaydet_->setEylem(d_->kaydediliyor() ? std::function<void()>() : [this] { kaydet(); });
    not_->setVisible(d_->kayitYok());
}

void IdefixSiparisAyarKarti::kaydet() {
    QCoro::Task<> t = idefixKaydet(this, d_);
}

// The card does not call listeyiYenile itself; it passes the callback on to the controller.
ShopierSiparisAyarKarti::ShopierSiparisAyarKarti(Kapsayici &oturum, std::function<void()> listeyiYenile,
                                                 QWidget *ust)
    : QWidget(ust), d_(new ShopierAyarDenetleyici(oturum, std::move(listeyiYenile), this)) {
    setObjectName(QStringLiteral("shp-ayar-karti"));
    auto *govde = new QWidget;
    auto *g = dpxDikeyDuzen(govde, 10, {16, 12, 16, 14});
    durum_ = notEtiketi(govde);
    g->addWidget(durum_);
    icerik_ = new QWidget(govde);
    auto *ic = dpxDikeyDuzen(icerik_, 10);
    hata_ = notEtiketi(icerik_, Tema::Palet::amber800);
    ic->addWidget(hata_);
    auto *belirsizSatir = new QWidget(icerik_);
    auto *bs = new QHBoxLayout(belirsizSatir);
    bs->setContentsMargins(10, 8, 10, 8);
    belirsizSatir->setStyleSheet(
        QStringLiteral("background:%1;border-radius:8px;").arg(Tema::stilRengi(Tema::Palet::amber100)));
    belirsiz_ = notEtiketi(belirsizSatir, Tema::Palet::amber800);
    belirsiz_->setText(
        QStringLiteral("Bağlantı koptu ya da sunucu yanıt vermedi; işlem Shopier'de gerçekleşmiş "
                       "olabilir. Yeniden denemeden önce durumu yenileyin."));
    // While the outcome is open, ciz() hides the fetch row and the save button, which leaves this
    // reload as the way forward.
    durumYenile_ = new DpxDugme({.etiket = QStringLiteral("Durumu yenile"), .eylem = [this] {
                                     QCoro::Task<> t = d_->yukle();
                                 }});
    bs->addWidget(belirsiz_, 1);
    bs->addWidget(durumYenile_);
    belirsizSatir->setObjectName(QStringLiteral("shp-belirsiz"));
    ic->addWidget(belirsizSatir);
    const auto alan = [](const QString &etiket, QWidget *girdi) {
        auto *a = new DpxAlan(etiket, false, girdi);
        a->setFixedWidth(170);
        return a;
    };
    cekimSatiri_ = new QWidget(icerik_);
    auto *cs = dpxDikeyDuzen(cekimSatiri_);
    auto *tarih = new QHBoxLayout;
    // The two dates go straight into the controller's fields, and ciz() does not write them back:
    // what is typed here stays until the user changes it.
    bas_ = new DpxGirdi({.ipucu = QStringLiteral("YYYY-AA-GG"), .degisti = [this](const QString &m) {
                             d_->baslangic = m;
                         }});
    bas_->setObjectName(QStringLiteral("shp-cek-bas"));
    bit_ = new DpxGirdi({.ipucu = QStringLiteral("YYYY-AA-GG"), .degisti = [this](const QString &m) {
                             d_->bitis = m;
                         }});
    bit_->setObjectName(QStringLiteral("shp-cek-bit"));
    cek_ = new DpxDugme({.etiket = QStringLiteral("Tarih Aralığıyla Çek"), .simge = Ikon{0xf0ed}});
    cek_->setObjectName(QStringLiteral("shp-cek"));
    tarih->addWidget(alan(QStringLiteral("Başlangıç"), bas_));
    tarih->addWidget(alan(QStringLiteral("Bitiş"), bit_));
    tarih->addWidget(cek_, 0, Qt::AlignBottom);
    tarih->addStretch(1);
    cs->addLayout(tarih);
    QLabel *ipucu = notEtiketi(cekimSatiri_);
    ipucu->setText(
        QStringLiteral("Boş bırakılırsa son 30 gün ve açık siparişler çekilir. Shopier'e yazmaz."));
    cs->addWidget(ipucu);
    ic->addWidget(cekimSatiri_);
    oto_ = new DpxOnayKutusu(false, QStringLiteral("Otomatik sipariş çekimi (cron)"), {},
                             [this](bool v) { d_->otomatikAyarla(v); });
    oto_->setObjectName(QStringLiteral("shp-ayar-oto"));
    ic->addWidget(oto_);
    auto *sayilar = new QHBoxLayout;
    // The three number fields store the raw text, unparsed; a complaint about the values comes
    // back through formHatasi() and shows above the save button.
    aralik_ = new DpxGirdi({.sayisal = true, .degisti = [this](const QString &m) {
                                d_->aralik = m;
                            }});
    aralik_->setObjectName(QStringLiteral("shp-ayar-aralik"));
    komisyon_ = new DpxGirdi({.sayisal = true, .degisti = [this](const QString &m) {
                                  d_->komisyon = m;
                              }});
    kargo_ = new DpxGirdi({.sayisal = true, .degisti = [this](const QString &m) {
                               d_->kargo = m;
                           }});
    sayilar->addWidget(alan(QStringLiteral("Aralık (dk)"), aralik_));
    sayilar->addWidget(alan(QStringLiteral("Komisyon ~ %"), komisyon_));
    sayilar->addWidget(alan(QStringLiteral("Kargo ~ ₺"), kargo_));
    sayilar->addStretch(1);
    ic->addLayout(sayilar);
    QLabel *ipucu2 = notEtiketi(icerik_);
    ipucu2->setText(
        QStringLiteral("Komisyon ve kargo, Shopier finansal dökümü gelmeyen siparişlerde tahmin için "
                       "kullanılır. Shopier'e gönderilmez."));
    ic->addWidget(ipucu2);
    formHata_ = notEtiketi(icerik_, Tema::Palet::kirmizi600);
    ic->addWidget(formHata_);
    kaydet_ = new DpxDugme({.etiket = QStringLiteral("Ayarı Kaydet"), .birincil = true});
    kaydet_->setObjectName(QStringLiteral("shp-ayar-kaydet"));
    ic->addWidget(kaydet_, 0, Qt::AlignRight);
    g->addWidget(icerik_);
    kart(this, Ikon{0xf1de}, QStringLiteral("Sipariş çekimi ve kâr varsayımları"), nullptr, govde);
    connect(d_, &ShopierAyarDenetleyici::degisti, this, &ShopierSiparisAyarKarti::ciz);
    // As on the idefix card, the signal is connected first, the load runs detached, and ciz() then
    // draws the state so far.
    QCoro::Task<> t = d_->yukle();
    ciz();
}

void ShopierSiparisAyarKarti::ciz() {
    ShopierAyarDenetleyici &d = *d_;
    durum_->setVisible(!d.yuklendi());
    durum_->setText(d.hata() ? *d.hata() : QStringLiteral("Yükleniyor…"));
    icerik_->setVisible(d.yuklendi());
    // This label sits inside icerik_: an error before the first load shows in durum_ alone, while
    // a later one, say a failed reload, shows here above the form.
    hata_->setVisible(d.hata().has_value());
    hata_->setText(d.hata().value_or(QString()));
    // The label's parent is the coloured band, so hiding it takes the text and the reload button
    // away together.
    belirsiz_->parentWidget()->setVisible(d.belirsiz());
    // An open outcome withholds saving and fetching even from a user who may write, so the same
    // work is not repeated before the state is known.
    const bool yazar = d.yazabilir() && !d.belirsiz();
    // Saving and fetching block each other: while either runs, both buttons lose their action.
    const bool mesgul = d.kaydediliyor() || d.cekiliyor();
    cekimSatiri_->setVisible(yazar);
    cek_->setEtiket(d.cekiliyor() ? QStringLiteral("Çekiliyor") : QStringLiteral("Tarih Aralığıyla Çek"));
    cek_->setEylem(mesgul ? std::function<void()>() : [this] { cek(); });
    oto_->setDeger(d.otomatik());
    // Pairs each field with the address of its text in the controller, so the comparison reads the
    // current value without copying it.
    for (auto [girdi, metin] :
         {std::pair{aralik_, &d.aralik}, {komisyon_, &d.komisyon}, {kargo_, &d.kargo}}) {
        if (girdi->metin() != *metin)
            girdi->setMetin(*metin);
        // Depends on yazabilir() and not on yazar, so the numbers can still be edited while an
        // outcome is open, though the save button is hidden.
        girdi->setSaltOkunur(!d.yazabilir());
    }
    formHata_->setVisible(d.formHatasi().has_value());
    formHata_->setText(d.formHatasi().value_or(QString()));
    kaydet_->setVisible(yazar);
    kaydet_->setEtiket(d.kaydediliyor() ? QStringLiteral("Kaydediliyor") : QStringLiteral("Ayarı Kaydet"));
    kaydet_->setEylem(mesgul ? std::function<void()>() : [this] { kaydet(); });
}

void ShopierSiparisAyarKarti::kaydet() {
    // d_->kaydet() begins at this call, before shopierIs is entered; the coroutine just waits for
    // the result and shows it.
    QCoro::Task<> t = shopierIs(this, d_->kaydet(), QStringLiteral("Kaydedilemedi"));
}

void ShopierSiparisAyarKarti::cek() {
    QCoro::Task<> t = shopierIs(this, d_->cek(), QStringLiteral("Çekilemedi"));
}

} // namespace tarvix
