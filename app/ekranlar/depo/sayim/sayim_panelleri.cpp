/*
 * Draws the body of a stock-count page: key figures, a five-step progress strip, a scan card with
 * the last scanned item, the counted lines, an analysis of differences and a picker of counts. The
 * constructor of SayimGovdesi builds the lasting widgets once, and its ayarla then pushes a page
 * snapshot into them, choosing which cards are visible and handing each refresh method its part.
 * User actions travel the other way, through the callbacks in eylemler_, and results show up when
 * ayarla is called again with new data. The free functions turn counts into step numbers, notes
 * and signed texts. The column arrangement depends on width alone and is recomputed on resize and
 * after a refresh.
 */
#include "app/ekranlar/depo/sayim/sayim_panelleri.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/ortak/depo_parcalari.h"
#include "app/ekranlar/depo/ortak/liste_parcalari.h"
#include "app/ekranlar/depo/urunler/urun_ozetleri.h"
#include "app/kit/depo_form.h"
#include "app/kit/depo_stil.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/ekranlar/depo/depo_sayi.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// Width in pixels from which yerlestir puts the two columns side by side. At exactly 1100 the left
// column gets 1100 - 330 - 14 = 756 px, before any margins of the layout.
constexpr int kIkiSutunEsigi = 1100;
constexpr int kSagSutun = 330;
constexpr int kAralik = 14;

QRgb farkRengi(double fark) {
    return fark >= 0.0001 ? P::yesil700 : fark <= -0.0001 ? P::kirmizi600 : P::gri500;
}

// A card header of the count screen: icon, title, an optional grey subtitle and what stands at
// the right.
QWidget *kartBasligi(Ikon simge, QRgb renk, QLabel *baslik, QLabel *alt, QWidget *sag) {
    auto *w = new QWidget;
    auto *d = dpxYatayDuzen(w, 8);
    d->addWidget(new IkonEtiketi(simge, 13, QColor::fromRgba(renk)));
    d->addWidget(baslik);
    // Both alt and sag may be null and are then left out; the difference card passes neither.
    if (alt)
        d->addWidget(alt);
    d->addStretch();
    if (sag)
        d->addWidget(sag);
    return w;
}

// Returns an empty card body and hands its layout back through duzen, which must not be null.
// Callers keep that layout because the contents are added later, by the refresh methods.
QWidget *icerikKutusu(QVBoxLayout **duzen, int bosluk = 10) {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, bosluk, {16, 14, 16, 16});
    *duzen = d;
    return w;
}

// An open count is tested first, then a cancelled one; whatever is neither is shown as completed.
// The tone and the text repeat the same order of tests, so a change to one must be made in the
// other as well.
DpxPill::Veri durumPili(const SayimBasligi &s) {
    const QString ton = s.acik()    ? QStringLiteral("transfer")
                        : s.iptal() ? QStringLiteral("cikis")
                                    : QStringLiteral("giris");
    const auto [arka, yazi] = DpxPill::pillRenkleri(ton);
    return {.metin = s.acik()    ? QStringLiteral("Açık")
                     : s.iptal() ? QStringLiteral("İptal")
                                 : QStringLiteral("Tamamlandı"),
            .arka = arka,
            .yazi = yazi};
}

// One count of the picker: name, number · warehouse · lines, and its differences.
DepoKutu *seciciSatiri(const SayimBasligi &s, bool secili, std::function<void()> tikla) {
    // A selected row gets the same colour for zemin and uzerindeZemin, so those two grounds differ
    // only on rows that are not selected.
    auto *kutu = new DepoKutu({.zemin = secili ? P::mavi50 : P::beyaz,
                               .kenar = secili ? P::mavi600 : P::gri200,
                               .kose = 10,
                               .uzerindeZemin = secili ? P::mavi50 : P::gri50,
                               .tikla = std::move(tikla)});
    kutu->setObjectName(QStringLiteral("sayimSeciciSatiri"));
    // The id is kept as a dynamic property, so a row can be matched to its count from outside
    // through QObject::property.
    kutu->setProperty("sayimId", s.id);
    auto *d = dpxYatayDuzen(kutu, 8, {12, 8, 12, 8});
    auto *metinler = dpxDikeyDuzen(nullptr, 1);
    // The label is created empty because the text is shortened with the label's own font metrics,
    // which exist only once its font is set. Measuring with another font would cut at the wrong
    // place.
    auto *baslik = depoEtiket(QString(), 12.5, QFont::Bold, secili ? P::mavi700 : P::gri900);
    baslik->setText(baslik->fontMetrics().elidedText(s.ad(), Qt::ElideRight, 230));
    // The full name stays reachable here when the visible one was cut at 230 px.
    baslik->setToolTip(s.ad());
    metinler->addWidget(baslik);
    auto *alt = depoEtiket(QString(), 11, QFont::Normal, P::gri500);
    alt->setText(alt->fontMetrics().elidedText(
        s.sayimNo + QStringLiteral(" · ") + (s.depoAd.isEmpty() ? QStringLiteral("depo yok") : s.depoAd) +
            QStringLiteral(" · ") + sayiTr(double(s.sayilanUrun)) + QStringLiteral(" satır"),
        Qt::ElideRight, 230));
    metinler->addWidget(alt);
    d->addLayout(metinler, 1);
    // The pill appears only when there are differences, so a count without them has no "0 fark"
    // mark.
    if (s.farkli > 0) {
        const auto [arka, yazi] = DpxPill::pillRenkleri(QStringLiteral("cikis"));
        d->addWidget(new DpxPill(QString::number(s.farkli) + QStringLiteral(" fark"), arka, yazi));
    }
    return kutu;
}

} // namespace

QString sayimTarihMetni(const QString &metin) {
    return depoTarihMetni(metin);
}

// Gives the zero-based index of the current step in SayimAdimSeridi::adimlar(), so the order of
// that list and these numbers must change together. The furthest step reached wins: 12 counted
// products with 2 differing give 3, 12 with none give 2, a chosen count with nothing counted gives
// 1, and no count at all gives 0.
int sayimAsamasi(const SayimSayfasi &sayfa) {
    int s = sayfa.ozet.farkli >= 1 ? 3 : sayfa.ozet.sayilanUrun >= 1 ? 2 : sayfa.aktif ? 1 : 0;
    // A count that is no longer open overrides the figures and stands at the last step, whether it
    // was completed or cancelled.
    if (sayfa.aktif && !sayfa.aktif->acik())
        s = 4;
    return s;
}

// An empty result has a meaning of its own: the user may count. okutmaKartiYenile shows the scan
// area exactly when this text is empty, so adding a note for an open, writable count would also
// hide the scan field.
QString sayimKapaliNotu(const SayimBasligi &sayim, bool yazabilir) {
    if (sayim.acik()) {
        // An open count the user may not count in is neither completed nor cancelled.
        return yazabilir ? QString()
                         : QStringLiteral("Bu sayım açık; sayım yapma yetkiniz olmadığı için yalnız "
                                          "görüntüleyebilirsiniz.");
    }
    // The sentence is put together in up to three parts. With a tamamlanmaNotu of "X" a completed
    // count reads "Bu sayım tamamlandı. X. Satırlar tarihçe için duruyor."; the full stop after
    // the note is added here.
    QString metin = QStringLiteral("Bu sayım ") +
                    (sayim.iptal() ? QStringLiteral("iptal edildi") : QStringLiteral("tamamlandı")) + u'.';
    if (!sayim.tamamlanmaNotu.isEmpty())
        metin += u' ' + sayim.tamamlanmaNotu + u'.';
    return metin + QStringLiteral(" Satırlar tarihçe için duruyor.");
}

// Only the plus is added by hand; the sign of a negative value is left to dpxSay. Zero gets no
// sign.
QString sayimFarkMetni(double fark) {
    return (fark > 0 ? QStringLiteral("+") : QString()) + dpxSay(fark);
}

// ---- KPI row

SayimKpileri::SayimKpileri(QWidget *ust)
    : DepoKpiSirasi(ust, [](int w) { return w >= 1000  ? 4
                                            : w >= 560 ? 2
                                                       : 1; }) {
    setObjectName(QStringLiteral("sayimKpileri"));
}

// Hands the base class a complete set of four tiles on each call, so nothing from the previous
// page needs to be cleared first.
void SayimKpileri::ayarla(const SayimSayfasi &sayfa) {
    const std::optional<SayimBasligi> &a = sayfa.aktif;
    // With fewer than one item in depoKalem there is no total to compare with, and a plain unit is
    // shown. With 200 items and oran() returning 25 the unit reads "/ 200 · %25".
    const QString birim = sayfa.depoKalem < 1 ? QStringLiteral("çeşit")
                                              : QStringLiteral("/ ") + sayiTr(double(sayfa.depoKalem)) +
                                                    QStringLiteral(" · %") + QString::number(sayfa.oran());
    DepoKpiSirasi::ayarla(
        {{.simge = Ikon{0xf46d},
          .ton = DpxRenk::mavi,
          .baslik = QStringLiteral("Sayılan Ürün"),
          .deger = sayiTr(double(sayfa.ozet.sayilanUrun)),
          .birim = birim},
         {.simge = Ikon{0xf071},
          .ton = DpxRenk::amber,
          .baslik = QStringLiteral("Farklı"),
          .deger = sayiTr(double(sayfa.ozet.farkli)),
          .birim = QStringLiteral("ürün"),
          .degerRengi =
              sayfa.ozet.farkli >= 1 ? std::optional<QColor>(QColor::fromRgba(P::amber600)) : std::nullopt},
         {.simge = Ikon{0xf362},
          .ton = DpxRenk::kirmizi,
          .baslik = QStringLiteral("Eksik / Fazla"),
          .deger =
              sayiTr(double(sayfa.ozet.eksik)) + QStringLiteral(" / ") + sayiTr(double(sayfa.ozet.fazla)),
          .birim = QStringLiteral("ürün")},
         {.simge = Ikon{0xf133},
          .ton = DpxRenk::mor,
          .baslik = QStringLiteral("Sayım Tarihi"),
          .deger = a ? sayimTarihMetni(a->sayimTarihi) : QStringLiteral("—"),
          .birim = a ? a->depoAd : QString()}});
}

// ---- progress strip

const QStringList &SayimAdimSeridi::adimlar() {
    // Built on the first call and shared afterwards. The strip takes its number of steps from the
    // size of this list, so a new entry narrows the others without further changes to the drawing.
    static const QStringList kAdimlar{QStringLiteral("Sayım Seçimi"), QStringLiteral("Barkod Okut"),
                                      QStringLiteral("Miktar Doğrula"), QStringLiteral("Fark Analizi"),
                                      QStringLiteral("Onayla")};
    return kAdimlar;
}

SayimAdimSeridi::SayimAdimSeridi(QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("sayimAdimlari"));
}

void SayimAdimSeridi::ayarla(int asama) {
    // The same step again needs no repaint, and ayarla of the body calls this on each refresh.
    if (asama == asama_)
        return;
    asama_ = asama;
    // Only schedules a paint; the drawing itself happens later in paintEvent, which reads asama_.
    update();
}

QSize SayimAdimSeridi::sizeHint() const {
    return {720, 56};
}

QSize SayimAdimSeridi::minimumSizeHint() const {
    return {300, 56};
}

void SayimAdimSeridi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the 1 px border inside the widget. A pen is centred on its path,
    // so without the inset half of the stroke would fall outside and be clipped.
    const QRectF kart = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor::fromRgba(Tema::kartKenari), 1));
    p.setBrush(QColor::fromRgba(P::beyaz));
    p.drawRoundedRect(kart, 14, 14);
    const QStringList &adlar = adimlar();
    const int n = int(adlar.size());
    // The 32 px are the side margins of 16 each, and the rest is shared equally. At a width of 720
    // a step is (720 - 32) / 5 = 137.6 px wide, so the third one starts at 16 + 2 * 137.6 = 291.2.
    const qreal genislik = (width() - 32.0) / n;
    const QFont yazi = dpxYazi(12, QFont::Medium);
    const QFont kalin = dpxYazi(12, QFont::Bold);
    const qreal y = height() / 2.0;
    for (int i = 0; i < n; ++i) {
        // Steps before asama_ are done, the one equal to it is current and later ones are pending.
        // With the highest value of sayimAsamasi, 4, the first four carry a check mark and the
        // fifth is highlighted as current.
        const bool bitti = i < asama_;
        const bool simdi = i == asama_;
        const qreal x = 16 + i * genislik;
        const QRectF daire(x, y - 11, 22, 22);
        p.setPen(QPen(QColor::fromRgba(bitti ? P::yesil600 : simdi ? P::mavi600 : P::gri300), 1.5));
        p.setBrush(QColor::fromRgba(bitti ? P::yesil50 : simdi ? P::mavi50 : P::gri50));
        p.drawEllipse(daire);
        if (bitti) {
            ikonCiz(p, daire, Ikon{0xf00c}, 10, QColor::fromRgba(P::yesil700));
        } else {
            p.setFont(kalin);
            p.setPen(QColor::fromRgba(simdi ? P::mavi700 : P::gri500));
            p.drawText(daire, Qt::AlignCenter, QString::number(i + 1));
        }
        // The font has to be set before the metrics are taken two lines below, since the bold
        // current step is wider than the others.
        p.setFont(simdi ? kalin : yazi);
        p.setPen(QColor::fromRgba(bitti || simdi ? P::gri900 : P::gri400));
        const QFontMetricsF fm(p.font());
        const qreal metinX = x + 28;
        // The text starts 28 px into the step, after the 22 px circle and a gap. Each step but the
        // last reserves another 28 px for the connecting line: at a step width of 137.6 that
        // leaves 81.6 px for the text, and 109.6 px for the last one.
        const qreal sinir = genislik - 28 - (i < n - 1 ? 28 : 0);
        const QString metin = fm.elidedText(adlar.at(i), Qt::ElideRight, sinir);
        p.drawText(QRectF(metinX, 0, sinir, height()), Qt::AlignVCenter | Qt::AlignLeft, metin);
        if (i < n - 1) {
            // The line starts 8 px after the drawn text and ends 8 px before the next circle. When
            // the text fills its whole limit, 28 - 8 - 8 = 12 px of line still remain.
            const qreal bas = metinX + std::min(fm.horizontalAdvance(metin), sinir) + 8;
            const qreal son = x + genislik - 8;
            if (son > bas) {
                p.setPen(QPen(QColor::fromRgba(bitti ? P::yesil500 : P::gri200), 2));
                p.drawLine(QPointF(bas, y), QPointF(son, y));
            }
        }
    }
}

// ---- the last scan

SonOkutmaPaneli::SonOkutmaPaneli(Onay onay, std::function<void(const QString &, const QString &)> hata,
                                 QWidget *ust)
    : QWidget(ust), onayEylemi_(std::move(onay)), hata_(std::move(hata)) {
    // Builds the panel once with empty texts; the values arrive through ayarla. Both callbacks may
    // be empty and are tested before use.
    setObjectName(QStringLiteral("sonOkutma"));
    auto *d = dpxDikeyDuzen(this, 10);
    auto *kutu = new DepoKutu({.zemin = P::gri50, .kenar = P::gri200, .kose = 12});
    auto *kd = dpxDikeyDuzen(kutu, 10, {14, 12, 14, 12});
    ad_ = depoEtiket(QString(), 14, QFont::Bold, P::gri900);
    ad_->setWordWrap(true);
    kd->addWidget(ad_);
    kodlar_ = depoEtiket(QString(), 11.5, QFont::Normal, P::gri500);
    kd->addWidget(kodlar_);
    // Made without a parent widget, because it becomes part of kd through addLayout further down,
    // which also takes over its ownership.
    auto *uc = dpxYatayDuzen(nullptr, 14);
    const auto blok = [](const QString &baslik, QWidget *icerik) {
        auto *w = new QWidget;
        auto *bd = dpxDikeyDuzen(w, 4);
        bd->addWidget(depoEtiket(buyukHarf(baslik), 10.5, QFont::Bold, P::gri400));
        bd->addWidget(icerik);
        return w;
    };
    sistem_ = depoEtiket(QString(), 18, QFont::Bold, P::gri900);
    uc->addWidget(blok(QStringLiteral("Sistem Stoğu"), sistem_), 1);
    auto *adim = new QWidget;
    auto *ad = dpxYatayDuzen(adim, 4);
    auto *eksi = new DpxDugme({.simge = Ikon{0xf068}, .eylem = [this] { adimla(-1); }, .ic = {8, 6, 8, 6}});
    auto *arti = new DpxDugme({.simge = Ikon{0xf067}, .eylem = [this] { adimla(1); }, .ic = {8, 6, 8, 6}});
    eksi->setObjectName(QStringLiteral("sonOkutmaEksi"));
    arti->setObjectName(QStringLiteral("sonOkutmaArti"));
    // Each edit recomputes the difference at once, and Enter takes the same path as the confirm
    // button, so both go through the check in onayla.
    alan_ = new DpxGirdi({.sayisal = true,
                          .degisti = [this](const QString &) { farkYenile(); },
                          .enter =
                              [this] {
                                  onayla();
                              }});
    alan_->setObjectName(QStringLiteral("sonOkutmaMiktari"));
    alan_->alan()->setAlignment(Qt::AlignCenter);
    alan_->setMinimumWidth(70);
    ad->addWidget(eksi);
    ad->addWidget(alan_, 1);
    ad->addWidget(arti);
    uc->addWidget(blok(QStringLiteral("Sayılan"), adim), 2);
    fark_ = depoEtiket(QString(), 18, QFont::Bold, P::gri500);
    fark_->setObjectName(QStringLiteral("sonOkutmaFarki"));
    uc->addWidget(blok(QStringLiteral("Fark"), fark_), 1);
    kd->addLayout(uc);
    auto *alt = dpxYatayDuzen(nullptr, 10);
    onay_ = new DpxDugme({.etiket = QStringLiteral("Miktarı Onayla"),
                          .simge = Ikon{0xf00c},
                          .birincil = true,
                          .eylem = [this] {
                              onayla();
                          }});
    onay_->setObjectName(QStringLiteral("miktariOnayla"));
    alt->addWidget(onay_);
    auto *not_ = depoEtiket(QStringLiteral("Yazdığınız değer sayılan miktarın YERİNE geçer."), 11,
                            QFont::Normal, P::gri500);
    not_->setWordWrap(true);
    alt->addWidget(not_, 1);
    kd->addLayout(alt);
    d->addWidget(kutu);
}

// Takes over a scan and refreshes the panel without throwing away what the user is typing. It is
// called on each refresh of the body, often with the scan it already holds.
void SonOkutmaPaneli::ayarla(const SayimOkutma &okutma, bool mesgul) {
    // Must be worked out before okutma_ is overwritten, as it compares the new scan with the old
    // one. Example: for card 7 with 3 counted the user has typed 5; a refresh with the same 7 and
    // 3 keeps the 5, while a further scan that brings the count to 4 puts 4 in the field.
    const bool yeni =
        okutma.kartId != okutma_.kartId || okutma.sayilan != okutma_.sayilan || alan_->metin().isEmpty();
    okutma_ = okutma;
    mesgul_ = mesgul;
    ad_->setText(okutma.ad.isEmpty() ? QStringLiteral("—") : okutma.ad);
    // Product code and barcode are both optional. Empty ones are dropped before joining, so no
    // separator is left hanging, and the label disappears when neither is given.
    QStringList kodlar;
    for (const QString &p : {okutma.urunKodu, okutma.barkod})
        if (!p.isEmpty())
            kodlar << p;
    kodlar_->setText(kodlar.join(QStringLiteral(" · ")));
    kodlar_->setVisible(!kodlar.isEmpty());
    sistem_->setText((dpxSay(okutma.sistemStogu) + u' ' + okutma.birim).trimmed());
    if (yeni)
        alan_->setMetin(dpxSayiYaz(okutma.sayilan));
    // While busy the button carries an empty action; the next call that is not busy gives it back
    // its real one.
    onay_->setEylem(mesgul ? std::function<void()>() : [this] { onayla(); });
    // Needed even when the field was left alone, because the system stock may have changed with
    // the new scan.
    farkYenile();
}

// Compares the typed amount with the system stock: 12 typed against 10 in stock shows "+2" in
// green. While the text cannot be read as an amount, for instance halfway through typing, the
// counted amount of the scan is used instead.
void SonOkutmaPaneli::farkYenile() {
    const double sayilan = dpxSayiOku(alan_->metin(), depoMiktarKurali()).value_or(okutma_.sayilan);
    const double fark = sayilan - okutma_.sistemStogu;
    fark_->setText(sayimFarkMetni(fark));
    dpxYaziRengi(fark_, farkRengi(fark));
}

// Moves the field by one and never below zero: 2.5 goes down to 1.5, then 0.5, then 0. Text that
// cannot be read counts as 0, so a plus on an empty field gives 1. Nothing is sent until the
// amount is confirmed.
void SonOkutmaPaneli::adimla(int adim) {
    const double deger = std::max(0.0, dpxSayiOku(alan_->metin(), depoMiktarKurali()).value_or(0) + adim);
    alan_->setMetin(dpxSayiYaz(deger));
    farkYenile();
}

// Sends the amount in the field as an absolute value, together with the card of the last scan. An
// unreadable amount ends here with a message and the action is not called; the message comes from
// depoSayiHatasi, or from the fixed text if that has none.
void SonOkutmaPaneli::onayla() {
    const std::optional<double> miktar = dpxSayiOku(alan_->metin(), depoMiktarKurali());
    if (!miktar) {
        if (hata_)
            hata_(QStringLiteral("Geçersiz miktar"),
                  depoSayiHatasi(alan_->metin(), depoMiktarKurali())
                      .value_or(QStringLiteral("Sayılan miktar sıfırın altına inemez.")));
        return;
    }
    if (onayEylemi_)
        onayEylemi_(okutma_.kartId, *miktar);
}

// ---- the body

SayimGovdesi::SayimGovdesi(DpxGirdi *okutma, Eylemler eylemler, QWidget *ust)
    : QWidget(ust), eylemler_(std::move(eylemler)) {
    setObjectName(QStringLiteral("sayimGovdesi"));
    // Cards stand in this layout in the order in which they are added. ayarla later only shows or
    // hides them and does not change that order.
    dizi_ = dpxDikeyDuzen(this, kAralik);

    // Without warehouses there is nothing to count.
    depoYokKarti_ = new DpxKart(
        depoBosGenislet(new DpxBos({.simge = Ikon{0xf494},
                                    .baslik = QStringLiteral("Sayım için önce bir depo tanımlayın"),
                                    .metin = QStringLiteral("Sayım, seçtiğiniz depodaki gerçek stoğu "
                                                            "sistemdekiyle karşılaştırır.")})));
    depoYokKarti_->setObjectName(QStringLiteral("sayimDepoYok"));
    dizi_->addWidget(depoYokKarti_);

    kpiler_ = new SayimKpileri;
    dizi_->addWidget(kpiler_);
    adimlar_ = new SayimAdimSeridi;
    dizi_->addWidget(adimlar_);

    auto *bosGovde = new QWidget;
    // Stays empty until bosKartYenile fills it, since its texts and buttons depend on the list
    // being viewed and on the user's rights.
    bosIcerik_ = dpxDikeyDuzen(bosGovde);
    bosKart_ = new DpxKart(bosGovde);
    bosKart_->setObjectName(QStringLiteral("sayimYok"));
    dizi_->addWidget(bosKart_);

    alan_ = new QWidget;
    solSutun_ = new QWidget(alan_);
    auto *sol = dpxDikeyDuzen(solSutun_, kAralik);
    sagSutun_ = new QWidget(alan_);
    auto *sag = dpxDikeyDuzen(sagSutun_, kAralik);

    // Needs eylemler_ to be filled already, which the initializer list does. The input comes from
    // the caller, but placing it in the card's layout makes it a child of the card, which then
    // owns it.
    okutmaKarti_ = okutmaKartiKur(okutma);
    sol->addWidget(okutmaKarti_);

    satirSayisi_ = depoEtiket(QString(), 12, QFont::Normal, P::gri500);
    QVBoxLayout *satirDuzeni = nullptr;
    QWidget *satirGovde = icerikKutusu(&satirDuzeni);
    // Kept for satirlariYenile, which adds the empty note or the table the first time each is
    // needed.
    satirIcerik_ = satirDuzeni;
    satirlarKarti_ =
        new DpxKart(kartBasligi(Ikon{0xf03a}, P::mor600,
                                depoEtiket(QStringLiteral("Sayım Listesi"), 14, QFont::Bold, P::gri900),
                                satirSayisi_, nullptr),
                    satirGovde);
    satirlarKarti_->setObjectName(QStringLiteral("sayimSatirlari"));
    sol->addWidget(satirlarKarti_);
    // Takes up the spare height at the bottom, so the cards stay together at the top of the
    // column.
    sol->addStretch();

    QVBoxLayout *farkDuzeni = nullptr;
    QWidget *farkGovde = icerikKutusu(&farkDuzeni);
    farkIcerik_ = farkDuzeni;
    auto *farkKarti = new DpxKart(
        kartBasligi(Ikon{0xf200}, P::kirmizi600,
                    depoEtiket(QStringLiteral("Fark Analizi"), 14, QFont::Bold, P::gri900), nullptr, nullptr),
        farkGovde);
    farkKarti->setObjectName(QStringLiteral("farkAnalizi"));
    sag->addWidget(farkKarti);

    seciciBaslik_ = depoEtiket(QString(), 14, QFont::Bold, P::gri900);
    auto *baglantilar = new QWidget;
    // The layout has to be installed here: seciciYenile reaches it through
    // seciciBaglanti_->layout() and does not test it for null.
    dpxYatayDuzen(baglantilar);
    seciciBaglanti_ = baglantilar;
    QVBoxLayout *seciciDuzeni = nullptr;
    QWidget *seciciGovde = icerikKutusu(&seciciDuzeni, 8);
    seciciIcerik_ = seciciDuzeni;
    auto *secici =
        new DpxKart(kartBasligi(Ikon{0xf328}, P::mavi600, seciciBaslik_, nullptr, baglantilar), seciciGovde);
    secici->setObjectName(QStringLiteral("sayimSecici"));
    sag->addWidget(secici);
    sag->addStretch();
    dizi_->addWidget(alan_);
    dizi_->addStretch();
    // Wrapped texts inside need the height their width gives them, more than a card's own hint.
    for (DpxKart *kart : findChildren<DpxKart *>())
        kart->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QWidget *SayimGovdesi::okutmaKartiKur(DpxGirdi *okutma) {
    okutmaBaslik_ = depoEtiket(QString(), 14, QFont::Bold, P::gri900);
    okutmaAlt_ = depoEtiket(QString(), 12, QFont::Normal, P::gri500);
    auto *pil = new DpxPill(QString(), QColor(), QColor());
    // okutmaKartiYenile casts this pointer back to DpxPill with static_cast, which does no check
    // at run time, so nothing but a DpxPill may be stored in it.
    durumPili_ = pil;
    QVBoxLayout *d = nullptr;
    QWidget *govde = icerikKutusu(&d, 10);

    // Groups the hint, the input, the button and the last-scan panel, so that a single setVisible
    // hides all of them when the count cannot be edited.
    okutmaAlani_ = new QWidget;
    auto *od = dpxDikeyDuzen(okutmaAlani_, 6);
    od->addWidget(new DpxEtiket(QStringLiteral("Barkod Okut")));
    auto *ipucu =
        depoEtiket(QStringLiteral("Okutun; aynı ürünü tekrar okutursanız sayılan miktar ARTAR. Okuyucusuz "
                                  "sayarken barkodu yazıp Enter'a basın."),
                   11.5, QFont::Normal, P::gri500);
    ipucu->setWordWrap(true);
    od->addWidget(ipucu);
    auto *satir = dpxYatayDuzen(nullptr, 8);
    satir->addWidget(okutma, 1);
    // The callback is copied into the lambda, so the button keeps the one given at construction
    // even if eylemler_ changed afterwards.
    const auto okut = eylemler_.okut;
    okutDugmesi_ = new DpxDugme(
        {.etiket = QStringLiteral("Okut"), .simge = Ikon{0xf00c}, .birincil = true, .eylem = [okut] {
             if (okut)
                 okut();
         }});
    okutDugmesi_->setObjectName(QStringLiteral("okutDugmesi"));
    okutDonen_ = new DpxDonenSimge(13, P::mavi600);
    satir->addWidget(okutDugmesi_);
    satir->addWidget(okutDonen_);
    od->addLayout(satir);
    const auto satirYaz = eylemler_.satir;
    sonOkutma_ = new SonOkutmaPaneli(
        [satirYaz](qint64 kartId, double miktar) {
            // The mode "set" goes with the panel's hint that the typed value replaces the counted
            // amount, whereas scanning again raises it.
            if (satirYaz)
                satirYaz(kartId, miktar, QStringLiteral("set"));
        },
        eylemler_.hata);
    od->addWidget(sonOkutma_);
    d->addWidget(okutmaAlani_);

    // Placed outside okutmaAlani_ because it is shown exactly when that area is hidden.
    kapaliNot_ = depoEtiket(QString(), 12.5, QFont::Normal, P::gri600);
    kapaliNot_->setObjectName(QStringLiteral("sayimNotu"));
    kapaliNot_->setWordWrap(true);
    d->addWidget(kapaliNot_);
    auto *kart = new DpxKart(kartBasligi(Ikon{0xf02a}, P::mavi600, okutmaBaslik_, okutmaAlt_, pil), govde);
    kart->setObjectName(QStringLiteral("okutmaKarti"));
    return kart;
}

// Shows one of three states. Without warehouses only depoYokKarti_ is visible; with warehouses but
// no chosen count the figures, the strip and bosKart_ are; with a chosen count alan_ takes the
// place of bosKart_.
void SayimGovdesi::ayarla(const SayimSayfasi &sayfa, const SayimSorgusu &sorgu,
                          const std::optional<SayimOkutma> &sonOkutma, bool mesgul) {
    const bool depoVar = !sayfa.depolar.isEmpty();
    depoYokKarti_->setVisible(!depoVar);
    kpiler_->setVisible(depoVar);
    adimlar_->setVisible(depoVar);
    bosKart_->setVisible(depoVar && !sayfa.aktif);
    alan_->setVisible(depoVar && sayfa.aktif.has_value());
    // The hidden parts keep their old contents here; they are refreshed before use, as soon as a
    // page with warehouses arrives.
    if (!depoVar)
        return;
    kpiler_->ayarla(sayfa);
    adimlar_->ayarla(sayimAsamasi(sayfa));
    // This return is what lets okutmaKartiYenile read sayfa.aktif without testing it.
    if (!sayfa.aktif) {
        bosKartYenile(sayfa, sorgu);
        return;
    }
    okutmaKartiYenile(sayfa, sonOkutma, mesgul);
    satirlariYenile(sayfa);
    farklariYenile(sayfa);
    seciciYenile(sayfa, sorgu);
    // Makes sure the columns are arranged even if no resize has come yet; otherwise it returns at
    // once when the column count is unchanged.
    yerlestir();
}

// Empties the card and builds it again on each call. Any list name other than "tamamlanan" is
// treated as the list of open counts.
void SayimGovdesi::bosKartYenile(const SayimSayfasi &sayfa, const SayimSorgusu &sorgu) {
    depoDuzeniBosalt(bosIcerik_);
    const bool tamamlanan = sorgu.liste == u"tamamlanan";
    QList<QWidget *> eylemler;
    // Starting a count is offered only with write permission, while the button to the other list
    // is there for everyone.
    if (sayfa.yazabilir) {
        const auto yeni = eylemler_.yeniSayim;
        auto *d = new DpxDugme({.etiket = QStringLiteral("Yeni Sayım Başlat"),
                                .simge = Ikon{0xf067},
                                .birincil = true,
                                .eylem = [yeni] {
                                    if (yeni)
                                        yeni();
                                }});
        d->setObjectName(QStringLiteral("bosYeniSayim"));
        eylemler << d;
    }
    const auto liste = eylemler_.listeSec;
    // The button leads to the list not being viewed: from "tamamlanan" it asks for "acik", from
    // anything else for "tamamlanan".
    const QString diger = tamamlanan ? QStringLiteral("acik") : QStringLiteral("tamamlanan");
    eylemler << new DpxDugme(
        {.etiket = tamamlanan ? QStringLiteral("Açık sayımlar") : QStringLiteral("Tamamlananlar"),
         .eylem = [liste, diger] {
             if (liste)
                 liste(diger);
         }});
    bosIcerik_->addWidget(depoBosGenislet(new DpxBos(
        {.simge = Ikon{0xf03a},
         .baslik = tamamlanan ? QStringLiteral("Tamamlanmış sayım yok") : QStringLiteral("Açık sayım yok"),
         .metin = QStringLiteral("Sayım, seçtiğiniz depodaki gerçek stoğu sistemdekiyle "
                                 "karşılaştırır. Farklar siz onaylayana kadar stoğa "
                                 "işlenmez."),
         .eylemler = eylemler})));
}

// Requires sayfa.aktif to hold a value, as dereferencing an empty optional is undefined behaviour.
// ayarla guarantees this by returning earlier.
void SayimGovdesi::okutmaKartiYenile(const SayimSayfasi &sayfa, const std::optional<SayimOkutma> &sonOkutma,
                                     bool mesgul) {
    const SayimBasligi &a = *sayfa.aktif;
    okutmaBaslik_->setText(a.ad());
    okutmaAlt_->setText(a.depoAd.isEmpty() ? QString() : QStringLiteral("· ") + a.depoAd);
    okutmaAlt_->setVisible(!a.depoAd.isEmpty());
    static_cast<DpxPill *>(durumPili_)->veriAyarla(durumPili(a));
    // One text decides both sides: empty shows the scan area, anything else hides it and is shown
    // in its place.
    const QString not_ = sayimKapaliNotu(a, sayfa.yazabilir);
    okutmaAlani_->setVisible(not_.isEmpty());
    kapaliNot_->setVisible(!not_.isEmpty());
    kapaliNot_->setText(not_);
    // Button and spinner swap places, so exactly one of them is meant to show while the scan area
    // is visible.
    okutDugmesi_->setVisible(!mesgul);
    okutDonen_->setVisible(mesgul);
    sonOkutma_->setVisible(sonOkutma.has_value());
    if (sonOkutma)
        sonOkutma_->ayarla(*sonOkutma, mesgul);
}

// The empty note and the table are each created on first need and afterwards only hidden or shown,
// so the table widget survives refreshes and only its rows are replaced.
void SayimGovdesi::satirlariYenile(const SayimSayfasi &sayfa) {
    satirSayisi_->setText(sayiTr(double(sayfa.satirlar.size())) + QStringLiteral(" satır"));
    // Lines can be corrected only while the count is open and the user may write; otherwise the
    // last column stays blank.
    const bool duzeltilir = sayfa.aktif && sayfa.aktif->acik() && sayfa.yazabilir;
    if (sayfa.satirlar.isEmpty()) {
        if (tablo_)
            tablo_->hide();
        if (!satirBos_) {
            satirBos_ = new DpxBos(Ikon{0xf02a},
                                   QStringLiteral("Henüz ürün okutulmadı. Yukarıdaki kutudan başlayın."));
            satirIcerik_->addWidget(satirBos_);
        }
        satirBos_->show();
        return;
    }
    if (satirBos_)
        satirBos_->hide();
    if (!tablo_) {
        tablo_ = new DpxTablo(
            {DpxSutun::esnek(QStringLiteral("Ürün")), DpxSutun::sabit(QStringLiteral("Sistem"), 92, true),
             DpxSutun::sabit(QStringLiteral("Sayılan"), 104, true),
             DpxSutun::sabit(QStringLiteral("Fark"), 92, true), DpxSutun::sabit(QStringLiteral("Durum"), 104),
             DpxSutun::sabit(QString(), 56, true)},
            720);
        tablo_->setObjectName(QStringLiteral("sayimTablosu"));
        satirIcerik_->addWidget(tablo_);
    }
    tablo_->show();
    QList<DpxSatir> satirlar;
    satirlar.reserve(sayfa.satirlar.size());
    const auto duzelt = eylemler_.duzelt;
    for (const SayimSatiri &s : sayfa.satirlar) {
        QList<DpxHucreSatiri> urun{{DpxParca::metin(s.kartAd.isEmpty() ? QStringLiteral("—") : s.kartAd,
                                                    {.agirlik = QFont::Bold, .enFazlaSatir = 2})}};
        QStringList kodlar;
        for (const QString &p : {s.kartKod, s.barkod})
            if (!p.isEmpty())
                kodlar << p;
        if (!kodlar.isEmpty())
            urun.append({DpxParca::metin(kodlar.join(QStringLiteral(" · ")),
                                         {.boyut = 11, .renk = QColor::fromRgba(P::gri500)})});
        // Whether a line differs is decided by farkli(), not by the sign of the number. A line
        // that does not count as different is grey and marked as matching even if fark is not
        // exactly zero.
        const bool farkli = s.farkli();
        const QRgb farkRenk = farkli ? (s.fark > 0 ? P::yesil700 : P::kirmizi600) : P::gri500;
        const auto [arka, yazi] =
            DpxPill::pillRenkleri(farkli ? QStringLiteral("cikis") : QStringLiteral("giris"));
        // Left empty when correcting is not allowed, but still appended, so each row has six cells
        // to match the six columns.
        DpxHucre duzeltHucresi;
        if (duzeltilir) {
            // Copied because s refers into sayfa, which may be gone by the time the button is
            // clicked.
            const SayimSatiri satir = s;
            duzeltHucresi =
                DpxHucre::parca(DpxParca::dugme({.simge = Ikon{0xf304},
                                                 .eylem =
                                                     [duzelt, satir] {
                                                         if (duzelt)
                                                             duzelt(satir);
                                                     },
                                                 .ipucu = QStringLiteral("Sayılan miktarı düzelt"),
                                                 .ic = {9, 6, 9, 6}}));
        }
        satirlar.append(
            {DpxHucre::satirlar(urun),
             DpxHucre::metin(dpxSay(s.sistemStogu), {.renk = QColor::fromRgba(P::gri500)}),
             DpxHucre::satirlar({{DpxParca::metin(dpxSay(s.sayilan), {.agirlik = QFont::Bold}),
                                  DpxParca::metin(s.birim, {.renk = QColor::fromRgba(P::gri500)})}}),
             DpxHucre::metin(sayimFarkMetni(s.fark),
                             {.agirlik = QFont::Bold, .renk = QColor::fromRgba(farkRenk)}),
             DpxHucre::pill({.metin = farkli ? QStringLiteral("Farklı") : QStringLiteral("Eşleşti"),
                             .arka = arka,
                             .yazi = yazi}),
             duzeltHucresi});
    }
    tablo_->satirlariAyarla(std::move(satirlar));
}

// Rebuilds the whole card: the ring with its legend, then the largest differences. The second part
// depends only on topFark and may appear even when the ring has no data.
void SayimGovdesi::farklariYenile(const SayimSayfasi &sayfa) {
    depoDuzeniBosalt(farkIcerik_);
    // The old ring leaves the card with the emptied layout, so the pointer and the legend texts
    // are reset along with it; without data halka_ stays null.
    halka_ = nullptr;
    lejant_.clear();
    const SayimOzeti &o = sayfa.ozet;
    struct Pay {
        QString ad;
        qint64 sayi;
        QRgb renk;
    };
    // Ring and legend are both drawn from this list, which keeps their order and colours the same.
    const QList<Pay> paylar{{QStringLiteral("Eksik"), o.eksik, P::kirmizi500},
                            {QStringLiteral("Fazla"), o.fazla, P::yesil500},
                            {QStringLiteral("Eşleşen"), o.eslesen, P::gri300}};
    // Base for both the slices and the percentages. With 2 missing, 1 surplus and 7 matching the
    // total is 10 and the slices are 0.2, 0.1 and 0.7. A total of zero has to be caught before the
    // division.
    const qint64 toplam = o.eksik + o.fazla + o.eslesen;
    if (toplam == 0) {
        farkIcerik_->addWidget(new DpxBos(Ikon{0xf200}, QStringLiteral("Henüz veri yok.")));
    } else {
        auto *satir = new QHBoxLayout;
        satir->setSpacing(14);
        halka_ = new HalkaGrafigi;
        halka_->setObjectName(QStringLiteral("farkHalkasi"));
        halka_->setFixedSize(130, 130);
        QList<std::pair<double, QColor>> kesirler;
        for (const Pay &p : paylar)
            kesirler.append({double(p.sayi) / double(toplam), QColor::fromRgba(p.renk)});
        halka_->dilimleriAyarla(halkaDilimleri(kesirler));
        // This layout sits on the ring itself, so the total and its caption lie over the middle of
        // the drawing; the stretches above and below centre them vertically.
        auto *orta = dpxDikeyDuzen(halka_, 0);
        orta->addStretch();
        auto *sayi = depoEtiket(sayiTr(double(toplam)), 20, QFont::ExtraBold, P::gri900);
        sayi->setAlignment(Qt::AlignCenter);
        auto *alt = depoEtiket(QStringLiteral("Sayılan"), 11, QFont::Normal, P::gri500);
        alt->setAlignment(Qt::AlignCenter);
        orta->addWidget(sayi);
        orta->addWidget(alt);
        orta->addStretch();
        farkIcerik_->addWidget(halka_, 0, Qt::AlignHCenter);
        auto *lejant = dpxDikeyDuzen(nullptr, 6);
        for (const Pay &p : paylar) {
            auto *l = dpxYatayDuzen(nullptr, 8);
            auto *kare = new DepoKutu({.zemin = p.renk, .kenar = p.renk, .kose = 2});
            kare->setFixedSize(10, 10);
            l->addWidget(kare);
            l->addWidget(depoEtiket(p.ad, 12, QFont::Normal, P::gri700), 1);
            const QString deger =
                QString::number(p.sayi) + QStringLiteral(" · %") + QString::number(yuzdePay(p.sayi, toplam));
            l->addWidget(depoEtiket(deger, 12, QFont::DemiBold, P::gri800));
            lejant->addLayout(l);
            // Keeps the legend as plain text next to the widgets, for example "Eksik 2 · %20" when
            // yuzdePay returns 20.
            lejant_ << p.ad + u' ' + deger;
        }
        farkIcerik_->addLayout(lejant);
        delete satir;
    }
    if (!sayfa.topFark.isEmpty()) {
        auto *cizgi = new DepoKutu({.zemin = P::gri200, .kenar = P::gri200, .kose = 0});
        cizgi->setFixedHeight(1);
        farkIcerik_->addWidget(cizgi);
        farkIcerik_->addWidget(
            depoEtiket(buyukHarf(QStringLiteral("En büyük farklar")), 10.5, QFont::Bold, P::gri400));
        for (const SayimTopFark &f : sayfa.topFark) {
            auto *l = dpxYatayDuzen(nullptr, 8);
            auto *ad = depoEtiket(QString(), 12, QFont::Normal, P::gri800);
            // Shortened with the label's own font, as in the picker rows. A missing name shows a
            // dash, while the tooltip then stays empty.
            ad->setText(ad->fontMetrics().elidedText(f.kartAd.isEmpty() ? QStringLiteral("—") : f.kartAd,
                                                     Qt::ElideRight, 210));
            ad->setToolTip(f.kartAd);
            l->addWidget(ad, 1);
            l->addWidget(depoEtiket(sayimFarkMetni(f.fark), 12, QFont::Bold,
                                    f.fark > 0 ? P::yesil700 : P::kirmizi600));
            farkIcerik_->addLayout(l);
        }
    }
}

// Rebuilds the picker for the list being viewed: its title, the link to the other list and one row
// for each count.
void SayimGovdesi::seciciYenile(const SayimSayfasi &sayfa, const SayimSorgusu &sorgu) {
    const bool tamamlanan = sorgu.liste == u"tamamlanan";
    seciciBaslik_->setText(tamamlanan ? QStringLiteral("Tamamlanan Sayımlar")
                                      : QStringLiteral("Açık Sayımlar"));
    depoDuzeniBosalt(seciciBaglanti_->layout());
    const auto liste = eylemler_.listeSec;
    const QString diger = tamamlanan ? QStringLiteral("acik") : QStringLiteral("tamamlanan");
    auto *baglanti = new DpxBaglanti(
        tamamlanan ? QStringLiteral("Açıklar →") : QStringLiteral("Tamamlananlar →"), [liste, diger] {
            if (liste)
                liste(diger);
        });
    baglanti->setObjectName(QStringLiteral("sayimListeBaglantisi"));
    seciciBaglanti_->layout()->addWidget(baglanti);
    depoDuzeniBosalt(seciciIcerik_);
    // Cleared together with the layout, so the list does not keep pointers to rows that were taken
    // out.
    seciciSatirlari_.clear();
    if (sayfa.sayimlar.isEmpty()) {
        seciciIcerik_->addWidget(new DpxBos(Ikon{0xf328}, tamamlanan ? QStringLiteral("Kayıt yok.")
                                                                     : QStringLiteral("Açık sayım yok.")));
        return;
    }
    const auto sec = eylemler_.sec;
    // The row with this id is drawn as selected. The viewed count need not be in the list, in
    // which case no row is highlighted.
    const qint64 gosterilen = sayfa.aktif ? sayfa.aktif->id : 0;
    for (const SayimBasligi &s : sayfa.sayimlar) {
        // The click handler captures this id and its own copy of the callback instead of the loop
        // reference, which ends with the loop.
        const qint64 id = s.id;
        DepoKutu *satir = seciciSatiri(s, id == gosterilen, [sec, id] {
            if (sec)
                sec(id);
        });
        seciciIcerik_->addWidget(satir);
        seciciSatirlari_.append(satir);
    }
}

void SayimGovdesi::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    yerlestir();
}

// Puts the same two column widgets into a horizontal or a vertical layout: 1100 px gives two
// columns, 1099 px stacks the right one under the left.
void SayimGovdesi::yerlestir() {
    const bool iki = width() >= kIkiSutunEsigi;
    // yerlesti_ forces the first run through even if ikiSutun_ already equals the result; without
    // it alan_ could be left with no layout. Later calls do work only when the threshold is
    // crossed.
    if (yerlesti_ && iki == ikiSutun_)
        return;
    yerlesti_ = true;
    ikiSutun_ = iki;
    // A widget holds one layout at a time, so the old one must go before the new one is created.
    // Deleting a layout does not delete its widgets; the columns remain children of alan_. On the
    // first run the pointer is null, and deleting null does nothing.
    delete alan_->layout();
    if (iki) {
        auto *d = dpxYatayDuzen(alan_, kAralik);
        // Sets both the minimum and the maximum width, which is why the stacked branch has to undo
        // both.
        sagSutun_->setFixedWidth(kSagSutun);
        d->addWidget(solSutun_, 1, Qt::AlignTop);
        d->addWidget(sagSutun_, 0, Qt::AlignTop);
    } else {
        auto *d = dpxDikeyDuzen(alan_, kAralik);
        // Lifts the fixed width of the two-column mode; otherwise the right column would stay 330
        // px wide under a full-width left one.
        sagSutun_->setMinimumWidth(0);
        sagSutun_->setMaximumWidth(QWIDGETSIZE_MAX);
        d->addWidget(solSutun_);
        d->addWidget(sagSutun_);
    }
}

} // namespace tarvix
