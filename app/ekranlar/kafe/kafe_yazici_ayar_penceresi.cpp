/*
 * Edits this computer's kitchen printing and display settings, and assigns the printing computer
 * of each station. The printer, sound and threshold edits collect in the working copies a_ and k_
 * and are written by kaydet() alone, while a station switch goes to the server at once and is no
 * part of the save. Each section has a layout that its own build method empties and fills again
 * from the members, so a change of state is followed by such a rebuild. The window's coroutines
 * hold it through a QPointer and test that after every wait, since it can close meanwhile.
 */
#include "app/ekranlar/kafe/kafe_yazici_ayar_penceresi.h"

#include "app/bildirim/bildirim_sesleri.h"
#include "app/core/tema.h"
#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kafe/kafe_mutfak_yazici.h"
#include "app/ekranlar/kafe/kafe_pencere_parcalari.h"
#include "app/ekranlar/kafe/kafe_pencereleri.h"
#include "app/ekranlar/kafe/kafe_yazici_servisi.h"
#include "app/ekranlar/kafe/kafe_yazici_tanimi.h"
#include "app/ekranlar/kafe/kafe_yerel_ayar.h"
#include "app/ekranlar/kafe/kafe_yetki.h"
#include "app/ekranlar/kafe/kit/kf_alanlar.h"
#include "app/ekranlar/kafe/kit/kf_bagli.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_metin.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_yazi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/yazdirma/yazici_hatasi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

using AyarKaydi = FormKaydi<bool, KafeHata>;

// The two settings files of this computer as the one save's write, the station's first.
QCoro::Task<std::optional<bool>> ayarlariYaz(KafeYerelAyarNotifier *yerel, KdsAyarNotifier *kds,
                                             KafeYerelAyar a, KdsAyar esikler) {
    // The writes run one after the other. If this one throws, the thresholds are not written and
    // the save counts as failed.
    co_await yerel->ayarla(std::move(a));
    // The thresholds only: a summary opened or closed meanwhile stays as it is.
    KdsAyar::Degisiklik d;
    d.dikkatDk = esikler.dikkatDk;
    d.uyariDk = esikler.uyariDk;
    d.tehlikeDk = esikler.tehlikeDk;
    // Read only after the first write has ended, so the thresholds are laid over the newest record
    // and not over the one from the moment of saving.
    const KdsAyar yeni = kds->deger().copyWith(d);
    co_await kds->ayarla(yeni);
    // The value itself says nothing more: kaydet() only tests whether there is a result.
    co_return true;
}

// Font Awesome: print.
constexpr Ikon kYazici{0xF02F};

// The stations that get a row and a switch in this window. Adding one here is enough for
// tanimKur() to draw it, but testBas() chooses between these two by its own rule.
const KafeIstasyon kIstasyonlar[] = {KafeIstasyon::mutfak, KafeIstasyon::bar};

// A section heading: small, bold, spaced and faint, in Turkish capitals ("Ekran" → "EKRAN",
// "bilgisayarı" → "BİLGİSAYARI").
QWidget *baslik(const QString &metin) {
    auto *y = new KfYazi(kfBuyukHarf(metin), dpxYazi(11.5, QFont::Bold), kfRenk(KfPalet::silik));
    y->harfAraligiAyarla(0.8);
    y->setContentsMargins(0, 14, 0, 2);
    return y;
}

QLabel *not_(const QString &metin, QRgb renk = KfPalet::silik, int piksel = 13) {
    QLabel *l = kfEtiket(metin, dpxYazi(piksel), renk);
    return l;
}

QWidget *satir(QList<QWidget *> parcalar, int aralik = 12) {
    auto *w = new QWidget;
    auto *d = dpxYatayDuzen(w, aralik);
    // Equal stretch for each part, so two selectors share the row evenly.
    for (QWidget *p : parcalar)
        d->addWidget(p, 1);
    return w;
}

// A colour square of the threshold boxes.
class RenkKaresi : public QWidget {
public:
    explicit RenkKaresi(QRgb renk) : renk_(renk) { setFixedSize(14, 14); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        ressam.setPen(Qt::NoPen);
        ressam.setBrush(kfRenk(renk_));
        ressam.drawRoundedRect(QRectF(rect()), 4, 4);
    }

private:
    QRgb renk_;
};

// Tells who prints the station's slips and puts the matching colour into renk, which must not be
// null. The warning tone is kept for a station without a printing computer, because its slips do
// not come out anywhere; being printed elsewhere is a normal state.
QString istasyonDurumu(KafeIstasyon istasyon, const KafeYaziciListesi &liste, QRgb *renk) {
    const std::optional<KafeYaziciTanimi> t = liste.istasyon(istasyon);
    *renk = KfPalet::soluk;
    if (!t) {
        *renk = kfTonUyari.on;
        return QStringLiteral("Tanımlı yazıcı bilgisayarı yok — ") + kafeIstasyonEtiketi(istasyon).toLower() +
               QStringLiteral(" fişleri basılmıyor.");
    }
    if (t->buCihaz)
        return QStringLiteral("Bu bilgisayar basıyor.");
    QString m = QLatin1Char('"') +
                (t->cihazAdi.isEmpty() ? QStringLiteral("Başka bilgisayar") : t->cihazAdi) +
                QStringLiteral("\" basıyor");
    // The time is added only when the server gave one; otherwise the sentence ends after the
    // device.
    if (!t->sonGorulme.trimmed().isEmpty())
        m += QStringLiteral(" · son görülme ") + ksTarihSaat(t->sonGorulme);
    return m + QLatin1Char('.');
}

void bosalt(QVBoxLayout *d) {
    kafe::bosalt(d);
}

// An invented order with one item that has a quantity, a variant and a note, so each of these
// fields is filled on the test slip. The table name "TEST" tells it from a real order.
KafeMutfakFisi testFisi(KafeIstasyon istasyon) {
    KafeMutfakKalemi k;
    k.id = 1;
    k.ad = QStringLiteral("Deneme ürünü");
    k.adet = 2;
    k.varyant = QStringLiteral("Büyük");
    k.notlar = {QStringLiteral("Az acılı")};
    k.durum = KafeKalemDurumu::yeni;
    k.istasyon = KafeIstasyon::mutfak;
    KafeMutfakFisi f;
    f.tur = KafeFisTuru::siparis;
    f.masa = QStringLiteral("TEST");
    f.salon = QStringLiteral("Tarvix deneme fişi");
    f.garson = QStringLiteral("Deneme");
    f.istasyon = istasyon;
    f.gonderim = QDateTime::currentDateTime();
    f.kalemler = {k};
    return f;
}

} // namespace

// acilisA_ and acilisK_ keep the values the window opened with, for kirli() to compare against.
// They are copied from a_ and k_, which therefore have to be declared before them in the class.
KafeYaziciAyarPenceresi::KafeYaziciAyarPenceresi(Kapsayici &oturum, QWidget *ust)
    : QWidget(ust), oturum_(oturum), a_(kafeYerelAyarProvider(oturum).deger()),
      k_(kafeKdsAyarProvider(oturum).deger()), acilisA_(a_), acilisK_(k_) {
    setObjectName(QStringLiteral("kafe-yazici-ayar"));
    // Fetched once; yaziciKur() runs again on each rebuild and works from this list instead of
    // asking the system anew.
    yazicilar_ = kafe::yaziciAdlari();
    auto *d = dpxDikeyDuzen(this, 6);
    // Gives each section a container with a layout of its own, so emptying a section leaves its
    // heading and the other sections alone.
    const auto yer = [d] {
        auto *w = new QWidget;
        auto *v = dpxDikeyDuzen(w, 8);
        d->addWidget(w);
        return v;
    };
    d->addWidget(baslik(QStringLiteral("Yazıcı bilgisayarı (sunucuda, istasyon başına tek)")));
    tanimYeri_ = yer();
    d->addWidget(baslik(QStringLiteral("Mutfak fişi yazıcısı")));
    yaziciYeri_ = yer();
    d->addWidget(baslik(QStringLiteral("Ekran")));
    ekranYeri_ = yer();
    d->addWidget(baslik(QStringLiteral("Süre renkleri (dakika)")));
    esikYeri_ = yer();
    // The first build comes after all four layouts exist, because each method starts by emptying
    // its own.
    tanimKur();
    yaziciKur();
    ekranKur();
    esikKur();

    // The rights and the print status redraw the stations.
    if (AuthNotifier *auth = oturum_.bul<AuthNotifier>())
        connect(auth, &AuthNotifier::degisti, this, [this] { tanimKur(); });
    connect(&oturum_.al<KafeFisYaziciKaynagi>(), &KafeFisYaziciKaynagi::degisti, this,
            [this] { tanimKur(); });
}

// Draws one of three states: the read error, the spinner while there is neither list nor error, or
// a row for each station. The error is tested first, so it must be cleared before a list can show.
// Rights and print status are asked anew on each call, which is why the signals only need to call
// this method.
void KafeYaziciAyarPenceresi::tanimKur() {
    bosalt(tanimYeri_);
    const KafeYetki yetki = kafeYetkiProvider(oturum_);
    tanimYeri_->addWidget(
        not_(yetki.mutfak ? QStringLiteral("Birden çok bilgisayar açık olsa da her fiş bir kez, tanımlı "
                                           "bilgisayarda basılır.")
                          : QStringLiteral("Mutfak yetkisi (zelpa_kafem.kitchen) olmadan basılmaz."),
             KfPalet::soluk));
    if (hata_) {
        QLabel *l =
            not_(hata_->ucYok() ? KafeHata::kUcYok
                                : QStringLiteral("Yazıcı bilgisayarı tanımı okunamadı: ") + hata_->mesaj(),
                 KfPalet::tehlike, 14);
        l->setObjectName(QStringLiteral("kafe-yazici-tanim-hata"));
        tanimYeri_->addWidget(l);
    } else if (!liste_) {
        auto *w = new QWidget;
        auto *h = dpxYatayDuzen(w, 8, {0, 4, 0, 4});
        h->addWidget(new DpxDonenSimge(14, KfPalet::marka));
        h->addWidget(not_(QStringLiteral("Okunuyor…")), 1);
        w->setObjectName(QStringLiteral("kafe-yazici-tanim-yukleniyor"));
        tanimYeri_->addWidget(w);
    } else {
        QPointer<KafeYaziciAyarPenceresi> ben(this);
        for (const KafeIstasyon i : kIstasyonlar) {
            auto *w = new QWidget;
            w->setMinimumHeight(44);
            auto *h = dpxYatayDuzen(w, 12);
            auto *v = new QVBoxLayout;
            v->setSpacing(2);
            v->addWidget(new KfYazi(kafeIstasyonEtiketi(i) + QStringLiteral(" fişleri"),
                                    dpxYazi(14, QFont::Bold), kfRenk(KfPalet::murekkep)));
            QRgb renk = KfPalet::soluk;
            QLabel *durum = not_(istasyonDurumu(i, *liste_, &renk), renk);
            durum->setObjectName(QStringLiteral("kafe-yazici-istasyon-durum-") + kafeIstasyonKelimesi(i));
            v->addWidget(durum);
            h->addLayout(v, 1);
            // The station whose change is under way shows a spinner in place of its switch, so it
            // cannot be turned again before the answer arrives.
            if (degisen_ == i) {
                h->addWidget(new DpxDonenSimge(16, KfPalet::marka));
            } else {
                std::function<void(bool)> degisti;
                // The function stays empty without the manager right and while another station's
                // change is running; the switch then shows the state but has nothing to call.
                if (yetki.yonetici && !degisen_)
                    degisti = kfBagli(ben, &KafeYaziciAyarPenceresi::istasyon, i);
                // The position comes from the server's list and not from a click, so a refused or
                // failed change shows the true state after the next rebuild.
                auto *anahtar = new KfAnahtar(liste_->buCihazIstasyonlari.contains(i), std::move(degisti));
                anahtar->setObjectName(QStringLiteral("kafe-yazici-istasyon-") + kafeIstasyonKelimesi(i));
                h->addWidget(anahtar);
            }
            tanimYeri_->addWidget(w);
        }
        if (!yetki.yonetici)
            tanimYeri_->addWidget(
                not_(QStringLiteral("Değiştirmek için Kafe yönetici yetkisi (zelpa_kafem.manage) gerekir.")));
    }
    // Stands outside the three states above, so the printing status is also shown while the list
    // is loading or could not be read.
    const KafeYaziciDurumu durum = oturum_.al<KafeFisYaziciKaynagi>().durum();
    if (durum.aktif) {
        QLabel *l = not_(QStringLiteral("Durum: ") + durum.ozet(),
                         durum.hataVar() ? KfPalet::tehlike : KfPalet::soluk);
        l->setObjectName(QStringLiteral("kafe-yazici-durum"));
        tanimYeri_->addWidget(l);
    }
}

// Changes the working copy only: nothing is saved and nothing is redrawn. A caller whose change
// alters the look of a section has to rebuild it.
void KafeYaziciAyarPenceresi::yerelDegistir(const KafeYerelAyar::Degisiklik &d) {
    a_ = a_.copyWith(d);
}

// Builds the printer section from a_ and testBasiliyor_. It runs again when the cut option changes
// and at both ends of a test print, so a choice has to be in a_ before the call or the rebuilt
// selectors would fall back to the older value.
void KafeYaziciAyarPenceresi::yaziciKur() {
    bosalt(yaziciYeri_);
    QPointer<KafeYaziciAyarPenceresi> ben(this);
    // The empty value is the system's default printer; a saved printer that is gone stays offered.
    QList<KfSecenek<QString>> ogeler{{QString(), QStringLiteral("Sistemin varsayılan yazıcısı")}};
    for (const QString &y : std::as_const(yazicilar_))
        ogeler.append({y, y});
    if (!a_.mutfakYazici().isEmpty() && !yazicilar_.contains(a_.mutfakYazici()))
        ogeler.append({a_.mutfakYazici(), a_.mutfakYazici()});
    auto *yazici = new KfSecici<QString>(a_.mutfakYazici(), ogeler, [ben](const QString &ad) {
        if (!ben)
            return;
        KafeYerelAyar::Degisiklik d;
        d.mutfakYazici = ad;
        ben->yerelDegistir(d);
    });
    yazici->setObjectName(QStringLiteral("kafe-yazici-secici"));
    yaziciYeri_->addWidget(yazici);

    auto *kip = new KfSecici<KasaBaskiKipi>(a_.kip(),
                                            {{KasaBaskiKipi::surucu, QStringLiteral("Sürücüyle (görüntü)")},
                                             {KasaBaskiKipi::escpos, QStringLiteral("ESC/POS (ham)")}},
                                            [ben](const KasaBaskiKipi &k) {
                                                if (!ben)
                                                    return;
                                                KafeYerelAyar::Degisiklik d;
                                                d.kip = k;
                                                ben->yerelDegistir(d);
                                            });
    kip->setObjectName(QStringLiteral("kafe-yazici-kip"));
    auto *kagit = new KfSecici<int>(a_.kagitMm(),
                                    {{80, QStringLiteral("80 mm rulo")}, {58, QStringLiteral("58 mm rulo")}},
                                    [ben](const int &mm) {
                                        if (!ben)
                                            return;
                                        KafeYerelAyar::Degisiklik d;
                                        d.kagitMm = mm;
                                        ben->yerelDegistir(d);
                                    });
    kagit->setObjectName(QStringLiteral("kafe-yazici-kagit"));
    yaziciYeri_->addWidget(satir({kip, kagit}));

    auto *kes = new KfOnayKutusu({.deger = a_.kes(),
                                  .degisti =
                                      [ben](bool acik) {
                                          if (!ben)
                                              return;
                                          KafeYerelAyar::Degisiklik d;
                                          d.kes = acik;
                                          ben->yerelDegistir(d);
                                          // The box is drawn from a_.kes(), so the section is
                                          // rebuilt once the new value is stored; in the other
                                          // order the old state would be drawn.
                                          ben->yaziciKur();
                                      },
                                  .etiket = QStringLiteral("Fişten sonra kes")});
    kes->setObjectName(QStringLiteral("kafe-yazici-kes"));
    // Label and busy state come from testBasiliyor_, which testBas() sets and clears, each time
    // followed by a rebuild.
    auto *test = new KfDugme(
        {.etiket = testBasiliyor_ ? QStringLiteral("Basılıyor…") : QStringLiteral("Test fişi bas"),
         .simge = kYazici,
         .eylem = kfBagli(ben, &KafeYaziciAyarPenceresi::testBas),
         .tur = KfDugmeTuru::ikincil,
         .mesgul = testBasiliyor_});
    test->setObjectName(QStringLiteral("kafe-yazici-test"));
    auto *w = new QWidget;
    auto *h = dpxYatayDuzen(w);
    h->addWidget(kes, 1);
    h->addWidget(test);
    yaziciYeri_->addWidget(w);
    kafe::odagiTut(this);
}

// Built once by the constructor. The selectors store their choice in a_ without a rebuild, as no
// other part of the section depends on it.
void KafeYaziciAyarPenceresi::ekranKur() {
    bosalt(ekranYeri_);
    QPointer<KafeYaziciAyarPenceresi> ben(this);
    QList<KfSecenek<QString>> sesler;
    // The code is what gets stored and the name is only shown, so a sound can be renamed without
    // losing the user's choice.
    for (const BildirimSesTanimi &s : bildirimSesleri())
        sesler.append({s.kod, QStringLiteral("Yeni sipariş sesi: ") + s.ad});
    auto *ses = new KfSecici<QString>(a_.kdsSes(), sesler, [ben](const QString &kod) {
        if (!ben)
            return;
        KafeYerelAyar::Degisiklik d;
        d.kdsSes = kod;
        ben->yerelDegistir(d);
    });
    ses->setObjectName(QStringLiteral("kafe-kds-ses"));
    auto *olcek = new KfSecici<double>(a_.kdsOlcek(),
                                       {{1.0, QStringLiteral("Yazı: normal")},
                                        {1.25, QStringLiteral("Yazı: büyük")},
                                        {1.5, QStringLiteral("Yazı: çok büyük")}},
                                       [ben](const double &o) {
                                           if (!ben)
                                               return;
                                           KafeYerelAyar::Degisiklik d;
                                           d.kdsOlcek = o;
                                           ben->yerelDegistir(d);
                                       });
    olcek->setObjectName(QStringLiteral("kafe-kds-olcek"));
    ekranYeri_->addWidget(satir({ses, olcek}));
    ekranYeri_->addWidget(not_(QStringLiteral("İptal bildirimleri ayrı, uyarıcı bir sesle çalar.")));
}

void KafeYaziciAyarPenceresi::esikla(int i, int dakika) {
    // Each step button carries the minute value it was built with. Without the rebuild a second
    // press on plus at 5 would ask for 6 again instead of 7.
    k_ = k_.esikla(i, dakika);
    esikKur();
}

// Draws the three threshold boxes, the summary line and the button back to the defaults, all from
// k_. The index i names the threshold in KdsAyar::esikla, so the order of the table below must
// match the one used there.
void KafeYaziciAyarPenceresi::esikKur() {
    bosalt(esikYeri_);
    QPointer<KafeYaziciAyarPenceresi> ben(this);
    struct Esik {
        int i;
        const char *ad;
        QRgb renk;
        int dakika;
    };
    const Esik esikler[] = {{0, "Sarı", KfPalet::kupa, k_.dikkatDk},
                            {1, "Turuncu", kfTonUyari.on, k_.uyariDk},
                            {2, "Kırmızı", KfPalet::tehlike, k_.tehlikeDk}};
    QList<QWidget *> kutular;
    for (const Esik &e : esikler) {
        auto *kutu = new QWidget;
        auto *v = dpxDikeyDuzen(kutu, 6);
        auto *ust = new QHBoxLayout;
        ust->setSpacing(6);
        ust->addWidget(new RenkKaresi(e.renk));
        ust->addWidget(
            new KfYazi(QString::fromUtf8(e.ad), dpxYazi(13, QFont::Bold), kfRenk(KfPalet::murekkep)), 1);
        v->addLayout(ust);
        auto *alt = new QHBoxLayout;
        alt->setSpacing(6);
        const int i = e.i, dk = e.dakika;
        std::function<void()> eksi, arti;
        // The lowest value is i + 1, which gives 1, 2 and 3 minutes for the three boxes. That
        // leaves room for rising whole minutes below each threshold. At the limit the function
        // stays empty and there is no step to take.
        if (dk > i + 1)
            eksi = [ben, i, dk] {
                if (ben)
                    ben->esikla(i, dk - 1);
            };
        // The highest value is i + 178, so 178, 179 and 180 minutes. The last box at 179 can still
        // go to 180; there 180 < 180 fails and no further step is offered.
        if (dk < i + 178)
            arti = [ben, i, dk] {
                if (ben)
                    ben->esikla(i, dk + 1);
            };
        // The index goes into the names of the box and both its buttons, as in
        // "kafe-kds-esik-0-azalt", which keeps them distinct and the same after each rebuild.
        const QString anahtar = QStringLiteral("kafe-kds-esik-") + QString::number(i);
        auto *adim = new KfAdetSecici({.deger = double(dk),
                                       .eksi = std::move(eksi),
                                       .arti = std::move(arti),
                                       .enAz = i + 1,
                                       .eksiAnahtari = anahtar + QStringLiteral("-azalt"),
                                       .artiAnahtari = anahtar + QStringLiteral("-artir")});
        adim->setObjectName(anahtar);
        alt->addWidget(adim);
        alt->addWidget(
            new KfYazi(QStringLiteral("dk"), dpxYazi(13, QFont::DemiBold), kfRenk(KfPalet::soluk)));
        alt->addStretch(1);
        v->addLayout(alt);
        kutular << kutu;
    }
    esikYeri_->addWidget(satir(kutular, 16));
    QLabel *ozet = not_(QStringLiteral("Kart, beklemesi bu sürelere ulaşınca renk değiştirir (ilk ") +
                        QString::number(k_.dikkatDk) + QStringLiteral(" dk yeşil)."));
    ozet->setObjectName(QStringLiteral("kafe-kds-esik-ozet"));
    auto *varsayilan = new KfDugme({.etiket = QStringLiteral("5 / 10 / 15"),
                                    .eylem =
                                        [ben] {
                                            if (!ben)
                                                return;
                                            // Sets all three together and not step by step through
                                            // esikla(). The label, these numbers and
                                            // varsayilanEsikler() have to agree, since the button
                                            // is hidden only once that check holds.
                                            KdsAyar::Degisiklik d;
                                            d.dikkatDk = 5;
                                            d.uyariDk = 10;
                                            d.tehlikeDk = 15;
                                            ben->k_ = ben->k_.copyWith(d);
                                            ben->esikKur();
                                        },
                                    .tur = KfDugmeTuru::hayalet});
    varsayilan->setObjectName(QStringLiteral("kafe-kds-esik-varsayilan"));
    // Hidden on the defaults but keeping its room: the window does not grow under the pointer
    // at the first step off them.
    QSizePolicy yer = varsayilan->sizePolicy();
    yer.setRetainSizeWhenHidden(true);
    varsayilan->setSizePolicy(yer);
    varsayilan->setVisible(!k_.varsayilanEsikler());
    auto *w = new QWidget;
    auto *h = dpxYatayDuzen(w);
    h->addWidget(ozet, 1);
    h->addWidget(varsayilan);
    esikYeri_->addWidget(w);
    kafe::odagiTut(this);
}

// Reads the assignments and redraws the section in either case. The request ends in a value or an
// error, not in an exception, so a failure becomes text in the window and the local settings below
// stay usable.
QCoro::Task<> KafeYaziciAyarPenceresi::tanimOku() {
    QPointer<KafeYaziciAyarPenceresi> ben(this);
    KafeYaziciTanimServisi &servis = kafeYaziciTanimProvider(oturum_);
    QCoro::Task<IstekYaniti<KafeYaziciListesi>> gorev = yanitiBekle(servis.oku());
    auto [liste, hata] = co_await std::move(gorev);
    if (!ben)
        co_return;
    if (liste) {
        liste_ = *liste;
        // Needed because tanimKur() looks at the error first and would hide the new list behind an
        // old one.
        hata_.reset();
    } else {
        hata_ = KafeHata::den(hata);
    }
    tanimKur();
}

// Asks for confirmation, sends the change and takes over the server's answer. bas says whether
// this computer is to print the station or to stop doing so. Nothing is altered locally
// beforehand, so there is nothing to undo after a refusal or an error.
QCoro::Task<> KafeYaziciAyarPenceresi::istasyon(KafeIstasyon istasyon, bool bas) {
    if (degisen_)
        co_return;
    QPointer<KafeYaziciAyarPenceresi> ben(this);
    const QString etiket = kafeIstasyonEtiketi(istasyon);
    const std::optional<KafeYaziciTanimi> mevcut = liste_ ? liste_->istasyon(istasyon) : std::nullopt;
    // True only if the station has a printing computer and it is another one. The question then
    // names that computer, because agreeing takes the job away from it; with no computer assigned
    // the simpler text is used.
    const bool baska = mevcut && !mevcut->buCihaz;
    bool onay = false;
    if (bas) {
        const QString mesaj =
            baska ? etiket + QStringLiteral(" fişlerini şu an \"") +
                        (mevcut->cihazAdi.isEmpty() ? QStringLiteral("başka bir bilgisayar")
                                                    : mevcut->cihazAdi) +
                        QStringLiteral(
                            "\" basıyor. Onaylarsanız o bilgisayar basmayı bırakır, bu bilgisayar basar.")
                  : QStringLiteral("Mutfağa gönderilen ") + etiket.toLower() +
                        QStringLiteral(" fişleri bu bilgisayarın yazıcısından otomatik çıkar.");
        onay = co_await kfOnayIste(this, etiket + QStringLiteral(" fişleri bu bilgisayarda basılsın mı?"),
                                   mesaj, QStringLiteral("Bassın"), kYazici);
    } else {
        onay = co_await kfOnayIste(
            this, etiket + QStringLiteral(" fişlerini basmayı bırak?"),
            QStringLiteral("Bu istasyon için yazıcı bilgisayarı kalmaz: yeni fişler BASILMAZ "
                           "(Mutfak ekranı yine gösterir)."),
            QStringLiteral("Bırak"), kYazici, true);
    }
    // The question can stay open for any length of time, and the window may have been closed
    // behind it.
    if (!ben)
        co_return;
    if (!onay) {
        // The switch shows the last assignment read again.
        tanimKur();
        co_return;
    }
    // Marked before the rebuild, so that tanimKur() draws the spinner for this station and leaves
    // the other switches without a function until the answer is here.
    degisen_ = istasyon;
    tanimKur();
    KafeYaziciTanimServisi &servis = kafeYaziciTanimProvider(oturum_);
    QCoro::Task<IstekYaniti<KafeYaziciListesi>> gorev = yanitiBekle(servis.ayarla(istasyon, bas));
    auto [liste, hata] = co_await std::move(gorev);
    if (!ben)
        co_return;
    // Cleared on success and on failure alike, and before the rebuild; otherwise the spinner would
    // stay and further changes would be turned away at the top.
    degisen_.reset();
    if (liste) {
        // The answer is the whole list, so a change another computer made in the meantime shows up
        // as well. After an error the old list remains and the switch returns to its former
        // position.
        liste_ = *liste;
    } else {
        kafe::hataBildir(this, QStringLiteral("Yazıcı bilgisayarı kaydedilemedi"), kfHataMetni(hata));
    }
    tanimKur();
}

QCoro::Task<> KafeYaziciAyarPenceresi::testBas() {
    if (testBasiliyor_)
        co_return;
    QPointer<KafeYaziciAyarPenceresi> ben(this);
    // Set before the rebuild so that the button shows as busy, and tested at the top so that a
    // second press during printing starts nothing.
    testBasiliyor_ = true;
    yaziciKur();
    KafeIstasyon istasyon = KafeIstasyon::mutfak;
    // The slip is a bar slip only if this computer prints the bar and nothing else: {bar} gives
    // bar, while {mutfak, bar}, an empty set or a list not yet read gives the kitchen.
    if (liste_ && liste_->buCihazIstasyonlari.size() == 1 &&
        liste_->buCihazIstasyonlari.contains(KafeIstasyon::bar))
        istasyon = KafeIstasyon::bar;
    KafeMutfakYazdirici &yazdirici = kafeMutfakYazdiriciProvider(oturum_);
    KafeMutfakFisi fis = testFisi(istasyon);
    // The working copy, not the saved record, so a printer or paper width can be tried before
    // saving. Being a copy, it is not affected by edits made while the slip prints.
    const KafeYerelAyar ayar = a_;
    // The handlers only note the text. It is shown after the window check, as the notice needs a
    // living window to belong to.
    std::optional<QString> hata;
    try {
        co_await yazdirici.yazdir(std::move(fis), ayar);
    } catch (const YaziciHatasi &h) {
        // A printer error brings a message of its own; anything else is put into words by the
        // module's general function.
        hata = h.mesaj();
    } catch (...) {
        hata = kfHataMetni(std::current_exception());
    }
    if (!ben)
        co_return;
    if (hata) {
        kafe::hataBildir(this, QStringLiteral("Test fişi basılamadı"), *hata);
    } else {
        dpxBildirim(this, QStringLiteral("Test fişi gönderildi."));
    }
    testBasiliyor_ = false;
    yaziciKur();
}

bool KafeYaziciAyarPenceresi::kirli() const {
    // Compares values, not actions: a threshold moved from 5 to 6 and back to 5 leaves nothing to
    // save. Station changes do not count, as they are already with the server and live in liste_.
    return !(a_ == acilisA_) || !(k_ == acilisK_);
}

// Saves through the form's shared save procedure and closes the window only on success. The
// notifiers are taken as pointers before the first wait, and the write gets copies of the values,
// so it does not depend on the window still being open.
QCoro::Task<> KafeYaziciAyarPenceresi::kaydet() {
    QPointer<KafeYaziciAyarPenceresi> ben(this);
    KafeYerelAyarNotifier *yerel = &kafeYerelAyarProvider(oturum_);
    KdsAyarNotifier *kds = &kafeKdsAyarProvider(oturum_);
    // Only what this dialog edits, over the record as it is now: what another window, the print
    // service or a station change wrote meanwhile stays.
    KafeYerelAyar::Degisiklik dd;
    dd.mutfakYazici = a_.mutfakYazici();
    dd.kip = a_.kip();
    dd.kagitMm = a_.kagitMm();
    dd.kes = a_.kes();
    dd.kdsSes = a_.kdsSes();
    dd.kdsOlcek = a_.kdsOlcek();
    const KafeYerelAyar a = yerel->deger().copyWith(dd);
    // Passed whole, but ayarlariYaz() takes only the three minute values from it.
    const KdsAyar esikler = k_;
    // The lambda is no coroutine itself; it hands its captures as values to ayarlariYaz(), whose
    // frame keeps them until both files are written.
    AyarKaydi::Yazma yazma = [yerel, kds, a, esikler] {
        return ayarlariYaz(yerel, kds, a, esikler);
    };
    // A failed write is told the module's way, in a notice; the dialog stays with its edits.
    AyarKaydi::Ayar ayar{.reddet = [ben](const QString &metin, const std::optional<KafeHata> &) {
        if (ben)
            kafe::hataBildir(ben, QStringLiteral("Ayarlar kaydedilemedi"), metin);
    }};
    // The state belongs to the frame when cerceve() made one. A window embedded elsewhere relies
    // on govdeIcin() to find the state of its surrounding form, so there has to be one.
    DpxFormDurumu &durum = cerceve_ ? cerceve_->durum() : *DpxFormDurumu::govdeIcin(this);
    QCoro::Task<AyarKaydi::Sonuc> kayit = AyarKaydi::kaydet(durum, std::move(yazma), std::move(ayar));
    const AyarKaydi::Sonuc s = co_await std::move(kayit);
    // Without a result the write did not succeed: the window stays open, and the print service is
    // not called.
    if (!ben || !s.sonuc)
        co_return;
    // There may be no print service in this session. If there is one, it is asked to poll now,
    // after the new settings have been stored, instead of at its next turn.
    if (KafeFisYaziciServisi *servis = kafeFisYaziciProvider(ben->oturum_))
        servis->yoklaSimdi();
    if (ben->cerceve_)
        ben->cerceve_->bitir();
}

// Wraps this widget in the dialog frame and connects saving and the check for unsaved edits. It
// has to run before kaydet() can close the dialog, because cerceve_ is set here.
DpxFormPenceresi *KafeYaziciAyarPenceresi::cerceve() {
    auto *pencere = new DpxFormPenceresi({.baslik = QStringLiteral("Mutfak ekranı ayarları (bu bilgisayar)"),
                                          .govde = this,
                                          .enFazlaGenislik = 600});
    pencere->setObjectName(QStringLiteral("kafe-yazici-ayar-penceresi"));
    pencere->vazgecDugmesi()->setObjectName(QStringLiteral("kafe-yazici-vazgec"));
    pencere->birincilDugme()->setObjectName(QStringLiteral("kafe-yazici-kaydet"));
    QPointer<KafeYaziciAyarPenceresi> ben(this);
    connect(pencere, &DpxFormPenceresi::kaydetIstendi, this, kfBagli(ben, &KafeYaziciAyarPenceresi::kaydet));
    // The frame keeps this function, so it holds the body weakly and reports no edits once the
    // body is gone.
    pencere->kirliIslevAyarla([ben] { return ben && ben->kirli(); });
    cerceve_ = pencere;
    return pencere;
}

QCoro::Task<> kafeYaziciAyarPenceresiAc(QWidget *baglam, Kapsayici &oturum) {
    // The window keeps a reference to the session, so the session has to outlive it.
    auto *icerik = new KafeYaziciAyarPenceresi(oturum);
    DpxFormPenceresi *pencere = icerik->cerceve();
    // Started but not awaited: the dialog opens at once with the spinner, and the list or the
    // error fills in later. The local settings can be edited in the meantime.
    icerik->tanimOku();
    co_await formPenceresiAc(baglam, pencere);
}

} // namespace tarvix
