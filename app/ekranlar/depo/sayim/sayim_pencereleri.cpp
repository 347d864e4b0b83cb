/*
 * Builds the dialogs of a stock count: starting one, choosing between products that share a
 * barcode, correcting a counted quantity and completing the count. A body widget holds the input
 * and a window frames it. The new-count body writes to the server itself through yaz(); the others
 * only close with a QVariant, which their opening coroutine turns into the caller's answer. An
 * invalid variant means the dialog was left without one and becomes nullopt, which keeps a real 0
 * apart from a cancel. Callbacks handed to these windows reach the body through a QPointer, as it
 * may be gone by then.
 */
#include "app/ekranlar/depo/sayim/sayim_pencereleri.h"

#include "app/core/tema.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/depo_secenekleri.h"
#include "app/ekranlar/depo/ortak/depo_parcalari.h"
#include "app/ekranlar/depo/sayim/depo_sayim_istemci.h"
#include "app/ekranlar/depo/tarih_sorusu.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/depo_form.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/ekranlar/depo/depo_sayi.h"
#include "app/kit/dpx_sayi_satiri.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// A difference as the count shows it: "+" when above zero, then the quantity.
QString farkMetni(double fark) {
    // Only the plus is added here, since a negative quantity brings its own minus: 2 gives "+2"
    // and 0 gets no sign.
    return (fark > 0 ? QStringLiteral("+") : QString()) + dpxSay(fark);
}

// The band around zero keeps rounding leftovers grey: a stock summed as 0.1 + 0.2 against a typed
// 0.3 differs by about 0.00000000000000006, while 0.0001 is already green and -0.0001 red.
QRgb farkRengi(double fark) {
    return fark >= 0.0001 ? P::yesil700 : fark <= -0.0001 ? P::kirmizi600 : P::gri500;
}

// The round mark of an option card.
class Isaret : public QWidget {
public:
    explicit Isaret(QWidget *ust) : QWidget(ust) { setFixedSize(16, 16); }
    void ayarla(bool secili, QRgb renk) {
        secili_ = secili;
        renk_ = renk;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // An unselected ring is grey whatever renk_ holds, so the option's own colour shows only
        // once it is chosen.
        p.setPen(QPen(QColor::fromRgba(secili_ ? renk_ : P::gri300), 1.6));
        p.setBrush(Qt::NoBrush);
        // In the 16 px square the ring is 14 px wide and its 1.6 px pen reaches 0.8 px further
        // out, so the 1 px inset keeps it from being clipped. The dot below measures 16 - 2 × 4.5
        // = 7 px.
        p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
        if (secili_) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(renk_));
            p.drawEllipse(QRectF(rect()).adjusted(4.5, 4.5, -4.5, -4.5));
        }
    }

private:
    bool secili_ = false;
    QRgb renk_ = P::mavi600;
};

} // namespace

// ---- new count

QDate YeniSayimGovdesi::enAzTarih(const QDate &bugun) {
    return depoTarihEnAz(bugun);
}

QDate YeniSayimGovdesi::enFazlaTarih(const QDate &bugun) {
    return depoTarihEnFazla(bugun);
}

// The first warehouse is put in depo_ before the picker is built, because the picker takes depo_
// as its starting value. With an empty list depo_ stays empty and baslat() refuses to go on. The
// picker's callback writes each choice back to depo_, which is what girdi() and baslat() read
// instead of asking the widget.
YeniSayimGovdesi::YeniSayimGovdesi(Kapsayici &oturum, QList<IdAd> depolar, Sorular sorular, QWidget *ust)
    : YeniKayitGovdesi(oturum, std::move(sorular), QStringLiteral("Sayım tarihi"), ust) {
    setObjectName(QStringLiteral("yeniSayim"));
    if (!depolar.isEmpty())
        depo_ = depolar.first().id;
    auto *d = dpxDikeyDuzen(this, 14);
    secici_ =
        new DpxSecici<qint64>(depo_, depoSecenekleri(depolar), [this](const qint64 &id) { depo_ = id; });
    d->addWidget(new DpxAlan(QStringLiteral("Sayılacak Depo"), true, secici_,
                             QStringLiteral("Bir depoda aynı anda yalnız bir açık sayım olabilir.")));
    ad_ = new DpxGirdi({.ipucu = QStringLiteral("Örn: Yıl sonu sayımı")});
    ad_->setObjectName(QStringLiteral("sayimAdi"));
    d->addWidget(new DpxAlan(QStringLiteral("Sayım Adı"), false, ad_,
                             QStringLiteral("Boş bırakılırsa bugünün tarihiyle adlandırılır.")));
    d->addWidget(
        new DpxAlan(QStringLiteral("Sayım Tarihi"), false, tarihKutusu(QStringLiteral("sayimTarihi"))));
    auto *bilgi = new DepoKutu({.zemin = P::mavi50, .kenar = P::mavi200});
    auto *bd = dpxYatayDuzen(bilgi, 8, {12, 10, 12, 10});
    bd->addWidget(new IkonEtiketi(Ikon{0xf05a}, 12, QColor::fromRgba(P::mavi600)), 0, Qt::AlignTop);
    auto *bilgiMetni =
        depoEtiket(QStringLiteral("Okutulan miktarlar stoğu HEMEN değiştirmez. Farklar yalnız \"Sayımı "
                                  "Tamamla\" dediğinizde düzeltme hareketi olarak yazılır."),
                   12, QFont::Normal, P::mavi700);
    bilgiMetni->setWordWrap(true);
    bd->addWidget(bilgiMetni, 1);
    d->addWidget(bilgi);
}

// Copies name, warehouse and date into the writer before anything is awaited, so edits made in the
// form meanwhile can't change what is sent. The operation id is not made here: it reaches the
// writer as kimlik when yaz() runs it. A second press during a running write returns at once.
QCoro::Task<> YeniSayimGovdesi::baslat() {
    if (mesgul())
        co_return;
    if (!depo_) {
        hataGoster(QStringLiteral("Depo seçilmedi"), QStringLiteral("Sayım yapılacak depoyu seçin."));
        co_return;
    }
    const QString ad = ad_->metin().trimmed();
    const QString gun = tarih().toString(QStringLiteral("yyyy-MM-dd"));
    const qint64 depo = *depo_;
    Yazici yazici = [ad, depo, gun](Kapsayici &oturum, QString kimlik) {
        return depoSayimIstemciProvider(oturum).sayimBaslat(ad, depo, gun, std::move(kimlik));
    };
    co_await yaz(girdi(), std::move(yazici));
}

// The text must cover each value that baslat() sends, trimmed the same way; a field left out could
// be edited while the old operation id stays in use. Warehouse 3, " Yıl sonu " and 7 March 2024
// give "3|Yıl sonu|2024-03-07". Without a warehouse the text begins with "|".
QString YeniSayimGovdesi::girdi() const {
    return (depo_ ? QString::number(*depo_) : QString()) + u'|' + ad_->metin().trimmed() + u'|' +
           tarih().toString(QStringLiteral("yyyy-MM-dd"));
}

QCoro::Task<std::optional<qint64>> yeniSayimPenceresi(QWidget *baglam, Kapsayici &oturum,
                                                      QList<IdAd> depolar) {
    // Not a coroutine itself: it builds the body and returns the task of yeniKayitPenceresi, which
    // receives baslat as a member pointer.
    auto *govde = new YeniSayimGovdesi(oturum, std::move(depolar));
    return yeniKayitPenceresi(baglam, govde, &YeniSayimGovdesi::baslat, QStringLiteral("Yeni Sayım"), 520,
                              QStringLiteral("Sayımı Başlat"));
}

// ---- candidates

QCoro::Task<std::optional<DepoKarti>> adaySecPenceresi(QWidget *baglam, QList<DepoKarti> adaylar) {
    auto *govde = new QWidget;
    govde->setObjectName(QStringLiteral("adaySec"));
    auto *d = dpxDikeyDuzen(govde, 8);
    d->addWidget(depoEtiket(QStringLiteral("Hangisini saydığınızı seçin."), 12.5, QFont::Normal, P::gri600));
    for (int i = 0; i < adaylar.size(); ++i) {
        const DepoKarti &k = adaylar.at(i);
        auto *satir = new DepoKutu({.zemin = P::beyaz,
                                    .kenar = P::gri200,
                                    .kose = 10,
                                    .uzerindeKenar = P::mavi300,
                                    .uzerindeZemin = P::gri50});
        satir->setObjectName(QStringLiteral("aday"));
        // The handler belongs to the very row it closes from, so it holds the row weakly. The
        // result it gives is the row's index, not the product.
        QPointer<DepoKutu> s(satir);
        satir->tiklaAyarla([s, i] {
            if (s)
                dpxDiyalogKapat(s, i);
        });
        auto *sd = dpxDikeyDuzen(satir, 2, {12, 9, 12, 9});
        sd->addWidget(depoEtiket(k.ad, 13, QFont::Bold, P::gri900));
        sd->addWidget(
            depoEtiket(k.kod + QStringLiteral(" · mevcut: ") + dpxSay(k.mevcutMiktar) + u' ' + k.birim, 11.5,
                       QFont::Normal, P::gri500));
        d->addWidget(satir);
    }
    DpxPencere::Ayar ayar;
    ayar.baslik = QStringLiteral("Bu barkod birden fazla üründe");
    ayar.govde = govde;
    ayar.enFazlaGenislik = 480;
    auto *pencere = new DpxPencere(std::move(ayar));
    // Only a row picks: the frame's primary button has nothing to do here.
    if (auto *birincil = pencere->findChild<QWidget *>(QStringLiteral("birincil")))
        birincil->hide();
    // adaylar is taken by value and so lives in the coroutine frame, where it can still be indexed
    // after the wait.
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere);
    // An invalid variant would read as 0 through toInt(), which is the first product, so isValid()
    // is asked first and a close becomes -1. With three candidates 0 to 2 pick one; a number
    // outside that range gives nullopt.
    const int sira = sonuc.isValid() ? sonuc.toInt() : -1;
    if (sira < 0 || sira >= adaylar.size())
        co_return std::nullopt;
    co_return adaylar.at(sira);
}

// ---- correction

MiktarDuzeltGovdesi::MiktarDuzeltGovdesi(SayimSatiri satir,
                                         std::function<void(const QString &, const QString &)> hata,
                                         QWidget *ust)
    : QWidget(ust), satir_(std::move(satir)), hata_(std::move(hata)) {
    setObjectName(QStringLiteral("miktarDuzelt"));
    auto *d = dpxDikeyDuzen(this, 12);
    auto *ad =
        depoEtiket(satir_.kartAd.isEmpty() ? QStringLiteral("—") : satir_.kartAd, 14, QFont::Bold, P::gri900);
    ad->setWordWrap(true);
    d->addWidget(ad);
    // Empty codes are dropped before joining, so a line with code "A1" and no barcode shows "A1"
    // without a dangling separator. With neither, no label is added.
    QStringList kodlar;
    for (const QString &p : {satir_.kartKod, satir_.barkod})
        if (!p.isEmpty())
            kodlar << p;
    if (!kodlar.isEmpty())
        d->addWidget(depoEtiket(kodlar.join(QStringLiteral(" · ")), 11.5, QFont::Normal, P::gri500));
    auto *sistem = new DpxGirdi({.metin = dpxSay(satir_.sistemStogu), .saltOkunur = true});
    // Typing refreshes the difference through farkYenile(), and Enter ends in the same kaydet() as
    // the window's button.
    sayilan_ = new DpxGirdi({.metin = dpxSayiYaz(satir_.sayilan),
                             .sayisal = true,
                             .degisti = [this](const QString &) { farkYenile(); },
                             .enter = [this] { kaydet(); },
                             .otomatikOdak = true});
    sayilan_->setObjectName(QStringLiteral("sayilan"));
    auto *sayilanAlani = new DpxAlan(QStringLiteral("Sayılan"), true, sayilan_);
    dpxSayiSatiriKoy(sayilanAlani, sayilan_, depoMiktarKurali(satir_.birim));
    d->addWidget(new DpxIkili(new DpxAlan(QStringLiteral("Sistem Stoğu"), false, sistem), sayilanAlani));
    fark_ = depoEtiket(QString(), 12.5, QFont::DemiBold, P::gri500);
    fark_->setObjectName(QStringLiteral("fark"));
    d->addWidget(fark_);
    auto *not_ =
        depoEtiket(QStringLiteral("Yazdığınız değer sayılan miktarın YERİNE geçer; sistem stoğu (ilk "
                                  "okutmadaki bakiye) değişmez."),
                   11.5, QFont::Normal, P::gri500);
    not_->setWordWrap(true);
    d->addWidget(not_);
    // The first difference is computed by hand, and only here, because farkYenile() reads sayilan_
    // and writes fark_, so both must exist.
    farkYenile();
}

// While the text can't be read as a quantity, the line's stored count stands in for it. With a
// system stock of 10 and a stored count of 8, typing 12 shows "+2", and unreadable text shows the
// difference of -2 again. Trimming removes the space left behind by an empty unit.
void MiktarDuzeltGovdesi::farkYenile() {
    const double sayilan = dpxSayiOku(sayilan_->metin(), depoMiktarKurali()).value_or(satir_.sayilan);
    const double fark = sayilan - satir_.sistemStogu;
    fark_->setText((QStringLiteral("Fark: ") + farkMetni(fark) + u' ' + satir_.birim).trimmed());
    dpxYaziRengi(fark_, farkRengi(fark));
}

// The test is on the optional, not on the number, so a typed 0 is accepted. On a refusal
// depoSayiHatasi gives the reason, with the below-zero text for when it has none. Without a hata_
// callback the refusal is silent and only nullopt tells of it.
std::optional<double> MiktarDuzeltGovdesi::oku() {
    const std::optional<double> miktar = dpxSayiOku(sayilan_->metin(), depoMiktarKurali());
    if (!miktar) {
        if (hata_)
            hata_(QStringLiteral("Geçersiz miktar"),
                  depoSayiHatasi(sayilan_->metin(), depoMiktarKurali())
                      .value_or(QStringLiteral("Sayılan miktar sıfırın altına inemez.")));
        return std::nullopt;
    }
    return miktar;
}

// Closes only with a quantity that oku() accepted; otherwise the dialog stays open with the typed
// text, after the error was told.
void MiktarDuzeltGovdesi::kaydet() {
    if (const std::optional<double> miktar = oku())
        dpxDiyalogKapat(this, *miktar);
}

QCoro::Task<std::optional<double>> miktarDuzeltPenceresi(QWidget *baglam, SayimSatiri satir) {
    // Errors are shown over the widget that opened the dialog. It may go away while the dialog is
    // up, and the message is then dropped.
    QPointer<QWidget> b(baglam);
    auto *govde = new MiktarDuzeltGovdesi(std::move(satir), [b](const QString &baslik, const QString &detay) {
        if (b)
            dpxHata(b, baslik, detay);
    });
    QPointer<MiktarDuzeltGovdesi> g(govde);
    auto *pencere = new DpxFormPenceresi({.baslik = QStringLiteral("Sayılan Miktarı Düzelt"),
                                          .govde = govde,
                                          .enFazlaGenislik = 460,
                                          .birincilEtiket = QStringLiteral("Kaydet")});
    // The window only signals that saving is wanted. Closing is left to kaydet(), so a bad number
    // doesn't end the dialog.
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, govde, [g] {
        if (g)
            g->kaydet();
    });
    // A typed count would be lost: a close asks first.
    pencere->kirliIslevAyarla(
        [g, acilis = govde->sayilanAlani()->metin()] { return g && g->sayilanAlani()->metin() != acilis; });
    const QVariant sonuc = co_await formPenceresiAc(baglam, pencere);
    // A variant holding 0.0 is valid, so a line corrected to zero is not taken for a cancel.
    if (!sonuc.isValid())
        co_return std::nullopt;
    co_return sonuc.toDouble();
}

// ---- completion

SayimTamamlaGovdesi::SayimTamamlaGovdesi(const SayimBasligi &sayim, const SayimOzeti &ozet, qint64 tahmin,
                                         QWidget *ust)
    : QWidget(ust) {
    // The texts are fixed at construction from the numbers passed in; afterwards only the look of
    // the option cards changes, through yenile().
    setObjectName(QStringLiteral("sayimTamamla"));
    auto *d = dpxDikeyDuzen(this, 12);
    d->addWidget(depoEtiket(sayim.ad(), 14, QFont::Bold, P::gri900));
    d->addWidget(
        depoEtiket(sayim.sayimNo + QStringLiteral(" · ") + sayim.depoAd, 11.5, QFont::Normal, P::gri500));
    auto *kutu = new DepoKutu({.zemin = P::gri50, .kenar = P::gri200});
    auto *kd = dpxDikeyDuzen(kutu, 4, {12, 10, 12, 10});
    // With 40 products counted and 3 of them different this reads "40 ürün sayıldı, 3 tanesinde
    // fark var."
    ozet_ = depoEtiket(QString::number(ozet.sayilanUrun) + QStringLiteral(" ürün sayıldı, ") +
                           QString::number(ozet.farkli) + QStringLiteral(" tanesinde fark var."),
                       12.5, QFont::DemiBold, P::gri800);
    ozet_->setObjectName(QStringLiteral("tamamlaOzeti"));
    kd->addWidget(ozet_);
    kd->addWidget(depoEtiket(QString::number(ozet.eksik) + QStringLiteral(" eksik · ") +
                                 QString::number(ozet.fazla) + QStringLiteral(" fazla · ") +
                                 QString::number(ozet.eslesen) + QStringLiteral(" eşleşen"),
                             11.5, QFont::Normal, P::gri500));
    auto *uyari =
        depoEtiket(QStringLiteral("Farklı her kalem için bir düzeltme hareketi yazılacak ve depo bakiyesi "
                                  "sayılan miktara çekilecek. Bu işlem geri alınamaz."),
                   11.5, QFont::Normal, P::gri600);
    uyari->setWordWrap(true);
    kd->addWidget(uyari);
    d->addWidget(kutu);
    d->addWidget(new DpxEtiket(QStringLiteral("Okutulmayan Ürünler")));

    struct Secenek {
        QString deger, baslik, metin;
        bool tehlike;
    };
    // The reset option tells what it would touch: tahmin 12 gives "Bu depoda okutulmayan 12 kalem
    // sıfıra çekilir", while 0 or less says that no such item is left. The option can be chosen in
    // both cases.
    const QString sifirla =
        tahmin < 1 ? QStringLiteral("Bu depoda okutulmamış stoklu kalem kalmadı.")
                   : QStringLiteral("Bu depoda okutulmayan ") + QString::number(tahmin) +
                         QStringLiteral(" kalem sıfıra çekilir. Yalnız deponun TAMAMI sayıldıysa "
                                        "seçin.");
    const Secenek secenekler[] = {{QStringLiteral("dokunma"), QStringLiteral("Dokunma (önerilen)"),
                                   QStringLiteral("Sayılmayan ürünlerin bakiyesi olduğu gibi kalır."), false},
                                  {QStringLiteral("sifirla"), QStringLiteral("Sıfırla"), sifirla, true}};
    // Card and mark are appended in the same pass, so one index means the same option in
    // secenekler_ and isaretler_; yenile() relies on that. The value itself is kept in the card's
    // object name.
    for (const Secenek &s : secenekler) {
        // The click handler needs its own copy, since s refers to an array that ends with the
        // constructor.
        const QString deger = s.deger;
        auto *kart = new DepoKutu({.tikla = [this, deger] {
            sec(deger);
        }});
        kart->setObjectName(QStringLiteral("secenek_") + deger);
        kart->setProperty("tehlike", s.tehlike);
        auto *sd = dpxYatayDuzen(kart, 10, {12, 10, 12, 10});
        auto *isaret = new Isaret(kart);
        sd->addWidget(isaret, 0, Qt::AlignTop);
        // This layout starts without a parent. Its labels become children of the card when
        // addLayout() hangs it in, and so yenile() can find "baslik" under the card.
        auto *metinler = dpxDikeyDuzen(nullptr, 2);
        auto *b = depoEtiket(s.baslik, 13, QFont::Bold, P::gri900);
        b->setObjectName(QStringLiteral("baslik"));
        metinler->addWidget(b);
        auto *m = depoEtiket(s.metin, 11.5, QFont::Normal, P::gri500);
        m->setWordWrap(true);
        metinler->addWidget(m);
        // One option is marked tehlike, so sifirla_ is set once. sifirlaMetni() reads it, so a
        // marked option has to stay in the list.
        if (s.tehlike)
            sifirla_ = m;
        sd->addLayout(metinler, 1);
        d->addWidget(kart);
        secenekler_.append(kart);
        isaretler_.append(isaret);
    }
    // Shows the starting choice: secim_ begins as "dokunma", so that card is marked before the
    // first click.
    yenile();
}

// deger should be the value of one of the cards: another text would leave them all unmarked, yet
// secim() would return it.
void SayimTamamlaGovdesi::sec(const QString &deger) {
    secim_ = deger;
    yenile();
}

QString SayimTamamlaGovdesi::ozetMetni() const {
    return ozet_->text();
}

QString SayimTamamlaGovdesi::sifirlaMetni() const {
    return sifirla_->text();
}

// Redraws all cards from secim_ in one pass, which also clears the card chosen before. The
// selected card takes red tones if it is the dangerous option and blue ones otherwise; an
// unselected card is white with a grey border.
void SayimTamamlaGovdesi::yenile() {
    for (int i = 0; i < secenekler_.size(); ++i) {
        DepoKutu *kart = secenekler_.at(i);
        const bool tehlike = kart->property("tehlike").toBool();
        const bool secili = kart->objectName() == QStringLiteral("secenek_") + secim_;
        const QRgb ton = tehlike ? P::kirmizi600 : P::mavi600;
        kart->renklerAyarla(secili ? (tehlike ? P::kirmizi50 : P::mavi50) : P::beyaz,
                            secili ? ton : P::gri200);
        // The list holds plain QWidget pointers because Isaret is local to this source. The cast
        // is valid as long as nothing but Isaret is appended to it.
        static_cast<Isaret *>(isaretler_.at(i))->ayarla(secili, ton);
        if (auto *b = kart->findChild<QLabel *>(QStringLiteral("baslik")))
            dpxYaziRengi(b, secili ? ton : P::gri900);
    }
}

QCoro::Task<std::optional<QString>> sayimTamamlaPenceresi(QWidget *baglam, SayimBasligi sayim,
                                                          SayimOzeti ozet, qint64 tahmin) {
    auto *govde = new SayimTamamlaGovdesi(sayim, ozet, tahmin);
    QPointer<SayimTamamlaGovdesi> g(govde);
    DpxPencere::Ayar ayar;
    ayar.baslik = QStringLiteral("Sayımı Tamamla");
    ayar.govde = govde;
    ayar.enFazlaGenislik = 520;
    ayar.birincilEtiket = QStringLiteral("Evet, tamamla");
    // The choice is read at the moment of the click, so confirming without touching a card gives
    // "dokunma".
    ayar.birincilEylem = [g] {
        if (g)
            dpxDiyalogKapat(g, g->secim());
    };
    auto *pencere = new DpxPencere(std::move(ayar));
    DpxDiyalogAyari diyalog;
    diyalog.disariTiklaKapatir = false;
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere, std::move(diyalog));
    if (!sonuc.isValid())
        co_return std::nullopt;
    co_return sonuc.toString();
}

} // namespace tarvix
