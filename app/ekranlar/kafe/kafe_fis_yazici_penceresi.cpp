/*
 * Edits this computer's receipt printer settings on a working copy, a_, and writes them back only
 * on save. A change made in a control goes through degistir(), which replaces the copy and
 * rebuilds the whole body with kur(), so the controls show what a_ holds. The constructor builds
 * the body three times, twice to measure and once to show. testBas() prints with the working copy,
 * and kaydet() lays its five receipt fields over the stored settings. cerceve() wraps the body in
 * the editor window and has to run before a save for that window to close by itself.
 */
#include "app/ekranlar/kafe/kafe_fis_yazici_penceresi.h"

#include "app/ekranlar/kafe/kafe_fis_bas.h"
#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kafe/kafe_odeme_parcalari.h"
#include "app/ekranlar/kafe/kafe_pencere_parcalari.h"
#include "app/ekranlar/kafe/kafe_pencereleri.h"
#include "app/ekranlar/kafe/kafe_yerel_ayar.h"
#include "app/ekranlar/kafe/kit/kf_alanlar.h"
#include "app/ekranlar/kafe/kit/kf_bagli.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_metin.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/ekranlar/kasa/cekirdek/kasa_fis.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_yazi.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

using AyarKaydi = FormKaydi<bool, KafeHata>;

// The settings written as the one save's write: a file on this computer, nothing to read back.
QCoro::Task<std::optional<bool>> ayarYaz(KafeYerelAyarNotifier *yerel, KafeYerelAyar yeni) {
    co_await yerel->ayarla(std::move(yeni));
    co_return true;
}

QWidget *bolum(const QString &metin) {
    auto *y = new KfYazi(kfBuyukHarf(metin), dpxYazi(11.5, QFont::Bold), kfRenk(KfPalet::silik));
    y->harfAraligiAyarla(0.8);
    y->setContentsMargins(0, 12, 0, 2);
    return y;
}

// Builds a row of pills, one per (label, selected) pair, and reports a click by its index. The row
// does not track the selection: that changes when kur() builds a new row from a_. Each pill is
// named after the key and its index, so "kafe-fis-yazici-kagit-1" is the 58 mm pill.
QWidget *haplar(const QString &anahtar, const QList<std::pair<QString, bool>> &secenekler,
                const std::function<void(int)> &sec) {
    auto *w = new QWidget;
    w->setObjectName(anahtar);
    auto *d = dpxYatayDuzen(w, 8);
    for (int i = 0; i < secenekler.size(); ++i) {
        // sec is captured by copy, because the reference may be gone by the time a pill is
        // clicked.
        auto *h = new KfHap(
            {.etiket = secenekler.at(i).first, .secili = secenekler.at(i).second, .eylem = [sec, i] {
                 sec(i);
             }});
        h->setObjectName(anahtar + QLatin1Char('-') + QString::number(i));
        d->addWidget(h);
    }
    d->addStretch(1);
    return w;
}

} // namespace

KasaFis kafeDenemeFisi() {
    KasaFis f;
    f.tur = QStringLiteral("satis");
    f.baslik = QStringLiteral("DENEME FİŞİ");
    f.fisNo = QStringLiteral("TEST");
    f.tarih = QDateTime::currentDateTime().toString(Qt::ISODate);
    // The amounts are written out, not computed: 2 x 25 = 50 here has to match toplam below.
    f.kalemler = {
        KasaFisKalemi{.ad = QStringLiteral("Çay"), .miktar = 2, .birim = {}, .birimFiyat = 25, .tutar = 50}};
    f.toplam = 50;
    f.altSatirlar = {QStringLiteral("Tarvix — Zelpa Kafe fiş yazıcısı denemesi.")};
    return f;
}

// acilis_ is copied from a_, which works because the header declares a_ first; it stays the
// baseline that kirli() compares with.
KafeFisYaziciPenceresi::KafeFisYaziciPenceresi(Kapsayici &oturum, std::optional<QStringList> yazicilar,
                                               QWidget *ust)
    : QWidget(ust), oturum_(oturum), a_(kafeYerelAyarProvider(oturum).deger()), acilis_(a_) {
    setObjectName(QStringLiteral("kafe-fis-yazici"));
    yazicilar_ = yazicilar ? *yazicilar : kafe::yaziciAdlari();
    dizi_ = dpxDikeyDuzen(this, 8);
    // The raw mode's warning and code tables keep their room in the driver mode too: the window
    // does not grow and re-centre under the pointer when the mode changes.
    const auto yukseklik = [this] {
        // As wide as the editor window's body.
        return hasHeightForWidth() ? heightForWidth(520) : sizeHint().height();
    };
    // Both measuring passes change a_, so the real settings are put aside here and restored before
    // the final build. Otherwise a stored raw mode would open as the driver mode and count as a
    // change.
    const KafeYerelAyar asil = a_;
    KafeYerelAyar::Degisiklik d;
    d.fisKip = KasaBaskiKipi::escpos;
    a_ = a_.copyWith(d);
    kur();
    const int ham = yukseklik();
    kafe::hemenBosalt(dizi_);
    d.fisKip = KasaBaskiKipi::surucu;
    a_ = a_.copyWith(d);
    kur();
    // hamPayi_ is still 0 while the driver mode is measured, so kur() adds no spare room to it.
    // With 560 px raw and 440 px driver, 120 px are kept free; a negative difference counts as 0.
    hamPayi_ = std::max(0, ham - yukseklik());
    kafe::hemenBosalt(dizi_);
    a_ = asil;
    kur();
}

QList<std::pair<QString, QString>> KafeFisYaziciPenceresi::yaziciSecenekleri() const {
    QList<std::pair<QString, QString>> l{{QString(), QStringLiteral("Sistemin varsayılan yazıcısı")}};
    for (const QString &y : yazicilar_)
        l.append({y, y});
    // A chosen printer that is not installed now is still offered, so the dialog does not hide the
    // stored choice. With A and B installed and C stored, the list is default, A, B, C.
    if (!a_.fisYazici().isEmpty() && !yazicilar_.contains(a_.fisYazici()))
        l.append({a_.fisYazici(), a_.fisYazici()});
    return l;
}

void KafeFisYaziciPenceresi::degistir(const KafeYerelAyar::Degisiklik &d) {
    a_ = a_.copyWith(d);
    kur();
}

void KafeFisYaziciPenceresi::kur() {
    kafe::bosalt(dizi_);
    QPointer<KafeFisYaziciPenceresi> ben(this);
    const auto degis = kfBagli(ben, &KafeFisYaziciPenceresi::degistir);
    dizi_->addWidget(
        kfEtiket(QStringLiteral("Mutfak fişi yazıcısı Mutfak ekranının ayarlarındadır; bu ayar yalnız bu "
                                "bilgisayarda geçerlidir."),
                 dpxYazi(13), KfPalet::soluk));
    dizi_->addWidget(bolum(QStringLiteral("Yazıcı")));
    QList<KfSecenek<QString>> ogeler;
    for (const auto &[deger, etiket] : yaziciSecenekleri())
        ogeler.append({deger, etiket});
    auto *yazici = new KfSecici<QString>(a_.fisYazici(), ogeler, [degis](const QString &ad) {
        KafeYerelAyar::Degisiklik d;
        d.fisYazici = ad;
        degis(d);
    });
    yazici->setObjectName(QStringLiteral("kafe-fis-yazici-secim"));
    dizi_->addWidget(yazici);

    const bool escpos = a_.fisKip() == KasaBaskiKipi::escpos;
    dizi_->addWidget(bolum(QStringLiteral("Baskı kipi")));
    dizi_->addWidget(
        haplar(QStringLiteral("kafe-fis-yazici-kip"),
               {{QStringLiteral("Sürücüyle (görüntü)"), !escpos}, {QStringLiteral("ESC/POS (ham)"), escpos}},
               [degis](int i) {
                   // Going back to the driver mode leaves fisKes alone, so a cut switched on by
                   // the raw mode stays on.
                   KafeYerelAyar::Degisiklik d;
                   d.fisKip = i == 1 ? KasaBaskiKipi::escpos : KasaBaskiKipi::surucu;
                   // A thermal printer driven raw cuts by default.
                   if (i == 1)
                       d.fisKes = true;
                   degis(d);
               }));
    if (escpos) {
        auto *b = new KafeBant(
            QStringLiteral("ESC/POS yalnız termal fiş yazıcılarında kullanın; A4 / ofis yazıcısında "
                           "bozuk karakter basar."),
            kfTonUyari, kafe::odeme::kUyari);
        b->setObjectName(QStringLiteral("kafe-fis-yazici-uyari"));
        dizi_->addWidget(b);
    }
    dizi_->addWidget(bolum(QStringLiteral("Kağıt")));
    // A stored width other than 80 or 58 leaves both pills unselected until one is clicked.
    dizi_->addWidget(haplar(QStringLiteral("kafe-fis-yazici-kagit"),
                            {{QStringLiteral("80 mm rulo"), a_.fisKagitMm() == 80},
                             {QStringLiteral("58 mm rulo"), a_.fisKagitMm() == 58}},
                            [degis](int i) {
                                KafeYerelAyar::Degisiklik d;
                                d.fisKagitMm = i == 0 ? 80 : 58;
                                degis(d);
                            }));
    if (escpos) {
        dizi_->addWidget(bolum(QStringLiteral("Kod sayfası")));
        // A stored code table outside the three offered ones gets a pill of its own, so the
        // current choice can be seen. With 17 stored the row is 13, 12, 61, 17, and a click with
        // index 3 gives back 17.
        QList<int> degerler{13, 12, 61};
        if (!degerler.contains(a_.fisKodSayfasi()))
            degerler << a_.fisKodSayfasi();
        QList<std::pair<QString, bool>> secenekler;
        for (int v : degerler)
            secenekler.append(
                {v == 13 ? QStringLiteral("13 (PC857)") : QString::number(v), v == a_.fisKodSayfasi()});
        dizi_->addWidget(
            haplar(QStringLiteral("kafe-fis-yazici-kod-sayfasi"), secenekler, [degis, degerler](int i) {
                KafeYerelAyar::Degisiklik d;
                d.fisKodSayfasi = degerler.value(i, 13);
                degis(d);
            }));
    }
    auto *kes = new QWidget;
    kes->setObjectName(QStringLiteral("kafe-fis-yazici-kes"));
    auto *k = dpxYatayDuzen(kes, -1, {0, 8, 0, 0});
    auto *kesMetni = new QVBoxLayout;
    kesMetni->setSpacing(2);
    kesMetni->addWidget(new KfYazi(QStringLiteral("Fişten sonra kes"), dpxYazi(14, QFont::DemiBold),
                                   kfRenk(KfPalet::murekkep)));
    kesMetni->addWidget(
        new KfYazi(QStringLiteral("Kesicisi olan fiş yazıcılarında"), dpxYazi(12), kfRenk(KfPalet::silik)));
    k->addLayout(kesMetni, 1);
    auto *anahtar = new KfAnahtar(a_.fisKes(), [degis](bool acik) {
        KafeYerelAyar::Degisiklik d;
        d.fisKes = acik;
        degis(d);
    });
    anahtar->setObjectName(QStringLiteral("kafe-fis-yazici-kes-anahtar"));
    k->addWidget(anahtar);
    dizi_->addWidget(kes);
    auto *test =
        new KfDugme({.etiket = basiliyor_ ? QStringLiteral("Basılıyor…") : QStringLiteral("Deneme fişi bas"),
                     .simge = kafe::odeme::kYazici,
                     .eylem = kfBagli(ben, &KafeFisYaziciPenceresi::testBas),
                     .tur = KfDugmeTuru::ikincil,
                     .mesgul = basiliyor_});
    test->setObjectName(QStringLiteral("kafe-fis-yazici-test"));
    dizi_->addWidget(test, 0, Qt::AlignLeft);
    if (!escpos)
        dizi_->addSpacing(hamPayi_);
    dizi_->addStretch(1);
    kafe::odagiTut(this);
}

// The flag is set and the body rebuilt before the wait, so a second call returns at once and the
// button shows the print running.
QCoro::Task<> KafeFisYaziciPenceresi::testBas() {
    if (basiliyor_)
        co_return;
    QPointer<KafeFisYaziciPenceresi> ben(this);
    basiliyor_ = true;
    kur();
    KasaFis fis = kafeDenemeFisi();
    // What is on the screen, not what is saved.
    const KasaAyar ayar = a_.fisBaskiAyari();
    // yanitiBekle hands a failure back as a value, so the busy state is cleared first and the
    // exception thrown on afterwards. A throw straight from the wait would leave the button busy.
    QCoro::Task<IstekYaniti<bool>> gorev = yanitiBekle(
        kafeFisBas(this, oturum_, std::move(fis), ayar, QStringLiteral("Deneme fişi gönderildi.")));
    const auto [basildi, hata] = co_await std::move(gorev);
    // The dialog may be gone by now; ben and hata live in the coroutine and stay usable.
    if (ben) {
        basiliyor_ = false;
        kur();
    }
    if (hata)
        std::rethrow_exception(hata);
}

QCoro::Task<> KafeFisYaziciPenceresi::kaydet() {
    QPointer<KafeFisYaziciPenceresi> ben(this);
    KafeYerelAyarNotifier *yerel = &kafeYerelAyarProvider(oturum_);
    // Over the settings as they are now: the kitchen's and the point of sale's parts stay.
    KafeYerelAyar::Degisiklik d;
    d.fisYazici = a_.fisYazici();
    d.fisKip = a_.fisKip();
    d.fisKagitMm = a_.fisKagitMm();
    d.fisKes = a_.fisKes();
    d.fisKodSayfasi = a_.fisKodSayfasi();
    // deger() is read here, at save time, and not taken from acilis_, which may be out of date.
    const KafeYerelAyar yeni = yerel->deger().copyWith(d);
    AyarKaydi::Yazma yazma = [yerel, yeni] {
        return ayarYaz(yerel, yeni);
    };
    // A failed write is told the module's way, in a notice; the dialog stays with its edits.
    AyarKaydi::Ayar ayar{.reddet = [ben](const QString &metin, const std::optional<KafeHata> &) {
        if (ben)
            kafe::hataBildir(ben, QStringLiteral("Ayarlar kaydedilemedi"), metin);
    }};
    // Without a window around it the body uses the form state found for the body itself, so a save
    // does not depend on cerceve().
    DpxFormDurumu &durum = cerceve_ ? cerceve_->durum() : *DpxFormDurumu::govdeIcin(this);
    QCoro::Task<AyarKaydi::Sonuc> kayit = AyarKaydi::kaydet(durum, std::move(yazma), std::move(ayar));
    const AyarKaydi::Sonuc s = co_await std::move(kayit);
    // A refused write brings no result, so the window stays; ben is tested first because the
    // dialog may have been destroyed during the wait.
    if (ben && s.sonuc && ben->cerceve_)
        ben->cerceve_->bitir();
}

// Each call makes a new window and points cerceve_ at it; kaydet() then uses that window's form
// state and closes it.
DpxFormPenceresi *KafeFisYaziciPenceresi::cerceve() {
    auto *pencere =
        new DpxFormPenceresi({.baslik = QStringLiteral("Fiş yazıcısı (bu bilgisayar)"),
                              .govde = this,
                              .altBaslik = QStringLiteral("Ön hesap, kapanış (tahsilat), X ve Z fişleri")});
    pencere->setObjectName(QStringLiteral("kafe-fis-yazici-penceresi"));
    pencere->vazgecDugmesi()->setObjectName(QStringLiteral("kafe-fis-yazici-vazgec"));
    pencere->birincilDugme()->setObjectName(QStringLiteral("kafe-fis-yazici-kaydet"));
    QPointer<KafeFisYaziciPenceresi> ben(this);
    connect(pencere, &DpxFormPenceresi::kaydetIstendi, this, kfBagli(ben, &KafeFisYaziciPenceresi::kaydet));
    // Once the body is gone there are no edits left to lose, so the window is told that nothing
    // changed.
    pencere->kirliIslevAyarla([ben] { return ben && ben->kirli(); });
    cerceve_ = pencere;
    return pencere;
}

QCoro::Task<> kafeFisYaziciPenceresiAc(QWidget *baglam, Kapsayici &oturum) {
    auto *icerik = new KafeFisYaziciPenceresi(oturum);
    DpxFormPenceresi *pencere = icerik->cerceve();
    co_await formPenceresiAc(baglam, pencere);
}

} // namespace tarvix
