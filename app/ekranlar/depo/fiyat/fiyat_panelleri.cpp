/*
 * Builds the widgets of the price page from records already read: the mode pill, the strip of
 * summary boxes, the brand list, a brand's group table and the operation history. Data goes one
 * way, from the records into texts, pills and table cells, and user actions go back through the
 * callbacks the caller hands in. An empty callback removes its control, while mesgul keeps the
 * control but takes away its action. The widgets show a snapshot, so a change of data means
 * building them again. Only the summary strip and the brand row lay out or paint themselves; the
 * rest is put together from kit parts.
 */
#include "app/ekranlar/depo/fiyat/fiyat_panelleri.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/ekranlar/depo/fiyat/fiyat_degisikligi.h"
#include "app/ekranlar/depo/ortak/depo_parcalari.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_sayi.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_modeli.h"
#include "app/kit/dpx_yazi.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace tarvix {

namespace {

// Pixels between summary boxes, across and down. heightForWidth and yerlestir both use it and have
// to agree, or the last row would be cut off or leave a gap.
constexpr int kKutuAraligi = 12;

DpxPill::Veri pillOf(const QString &metin, const QString &ton, Ikon ikon = {}) {
    const auto [arka, yazi] = DpxPill::pillRenkleri(ton);
    return DpxPill::Veri{metin, arka, yazi, ikon};
}

DpxParca gri(const QString &metin) {
    return DpxParca::metin(metin, depoYaziStili(11.5, 0, Tema::Palet::gri500));
}

// eylem may be empty: the group table passes an empty one while mesgul is set, so the button keeps
// its place in the row.
DpxParca::Dugme simgeDugmesi(Ikon simge, const QString &ipucu, std::function<void()> eylem) {
    DpxParca::Dugme d;
    d.simge = simge;
    d.ipucu = ipucu;
    d.eylem = std::move(eylem);
    d.ic = QMargins(8, 6, 8, 6);
    return d;
}

QString oranMetni(std::optional<double> oran) {
    // Tests whether a rate exists, not its value, so a rate of 0 is written as a number and not as
    // "—".
    return oran ? u'%' + dpxSay(*oran) : QStringLiteral("—");
}

} // namespace

FiyatTurRengi turRengi(const QString &tur) {
    static const QHash<QString, QString> kTonlar{{QStringLiteral("gecis_tohum"), QStringLiteral("sayim")},
                                                 {QStringLiteral("grup_oran"), QStringLiteral("fire")},
                                                 {QStringLiteral("kart_kural"), QStringLiteral("transfer")},
                                                 {QStringLiteral("liste_yuzde"), QStringLiteral("fire")},
                                                 {QStringLiteral("geri_alma"), QStringLiteral("iade")}};
    // A kind without an entry gets the "muted" tone and, from fiyatTurEtiketi, its own code as the
    // label, so a new kind from the server still shows.
    return {fiyatTurEtiketi(tur), kTonlar.value(tur, QStringLiteral("muted"))};
}

QString fiyatKaynakEtiketi(const QString &kaynak) {
    static const QHash<QString, QString> kEtiketler{{QStringLiteral("web"), QStringLiteral("Web")},
                                                    {QStringLiteral("masaustu"), QStringLiteral("Masaüstü")},
                                                    {QStringLiteral("betik"), QStringLiteral("Betik")},
                                                    {QStringLiteral("sistem"), QStringLiteral("Sistem")}};
    // An unknown source is shown as it came.
    return kEtiketler.value(kaynak, kaynak);
}

QString fiyatModMetni(const QString &mod) {
    // Starts from the raw text so that an unknown mode stays visible. An empty mode reads the same
    // as "kapali".
    QString etiket = mod;
    if (mod.isEmpty() || mod == u"kapali")
        etiket = QStringLiteral("Kapalı");
    else if (mod == u"aktif")
        etiket = QStringLiteral("Aktif");
    else if (mod == u"golge")
        etiket = QStringLiteral("Gölge");
    return QStringLiteral("Mod: ") + etiket;
}

DpxPill *fiyatModPili(const QString &mod, QWidget *ust) {
    // Only "aktif" gets its own tone and icon. "golge", "kapali" and unknown modes look alike and
    // differ just in the text.
    const bool aktif = mod == u"aktif";
    auto *pill =
        new DpxPill(pillOf(fiyatModMetni(mod), aktif ? QStringLiteral("giris") : QStringLiteral("muted"),
                           aktif ? Ikon{0xF00C} : Ikon{0xF04C}),
                    ust);
    pill->setObjectName(QStringLiteral("modPili"));
    pill->setToolTip(QStringLiteral("Firmanın fiyat anlaşmaları modu"));
    return pill;
}

FiyatMarkaDurumu fiyatMarkaDurumu(const FiyatMarkasi &m) {
    // This test has to come first: a brand without groups normally has no group lacking a purchase
    // rate either, and would otherwise read "Alış tam". With 5 groups of which 2 lack the rate,
    // the result is "Alış eksik 2".
    if (m.grupSayisi == 0)
        return {QStringLiteral("Grup yok"), QStringLiteral("muted")};
    if (m.alisGirilmemisGrup < 1)
        return {QStringLiteral("Alış tam"), QStringLiteral("giris")};
    return {QStringLiteral("Alış eksik ") + QString::number(m.alisGirilmemisGrup), QStringLiteral("fire")};
}

QList<FiyatMarkasi> fiyatMarkaSuz(const QList<FiyatMarkasi> &markalar, const QString &arama) {
    // The typed text and the brand name both go through kucukHarfTr, since contains() compares
    // case-sensitively. A text of spaces alone trims to empty and gives the whole list.
    const QString anahtar = kucukHarfTr(arama.trimmed());
    if (anahtar.isEmpty())
        return markalar;
    QList<FiyatMarkasi> sonuc;
    for (const FiyatMarkasi &m : markalar)
        if (kucukHarfTr(m.ad).contains(anahtar))
            sonuc.append(m);
    return sonuc;
}

FiyatOzetSeridi::FiyatOzetSeridi(const FiyatOzeti &o, QWidget *ust) : QWidget(ust) {
    // Appends one box to kutular_. The order of the calls below is the order on screen, because
    // yerlestir places the boxes by index.
    const auto kutu = [this](Ikon simge, DpxRenk ton, const QString &baslik, qint64 deger,
                             const QString &birim) {
        DpxKpi::Ayar a;
        a.simge = simge;
        a.ton = ton;
        a.baslik = baslik;
        a.deger = fiyatSayi(deger);
        a.birim = birim;
        kutular_.append(new DpxKpi(a, this));
    };
    const QString urun = QStringLiteral("ürün");
    kutu(Ikon{0xF466}, DpxRenk::mavi, QStringLiteral("Toplam Ürün"), o.kartToplam, QStringLiteral("kart"));
    kutu(Ikon{0xF0E3}, DpxRenk::yesil, QStringLiteral("Kurala Bağlı"), o.kuralaBagli, urun);
    kutu(Ikon{0xF256}, DpxRenk::amber, QStringLiteral("Elle Fiyatlı"), o.elle, urun);
    kutu(Ikon{0xF1B2}, DpxRenk::gri, QStringLiteral("Grupsuz"), o.grupsuz, urun);
    // This box and the next report something to look into, so they stay grey at 0 and take their
    // colour from 1 upwards.
    kutu(Ikon{0xF059}, o.onaysiz <= 0 ? DpxRenk::gri : DpxRenk::mor, QStringLiteral("Doğrulanmamış Grup"),
         o.onaysiz, urun);
    kutu(Ikon{0xF071}, o.markaUyumsuz <= 0 ? DpxRenk::gri : DpxRenk::kirmizi, QStringLiteral("Marka Uyumsuz"),
         o.markaUyumsuz, urun);
    // The height is not left to the layout: yerlestir fixes it from the number of rows.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

int FiyatOzetSeridi::sutunSayisi(int genislik) {
    // 6, 3 and 2 each divide the six boxes evenly, so no row is left part empty. A width of 1179
    // still gives 3 columns and 759 gives 2.
    return genislik >= 1180 ? 6 : genislik >= 760 ? 3 : 2;
}

int FiyatOzetSeridi::heightForWidth(int genislik) const {
    const int sutun = sutunSayisi(genislik);
    // Division rounded up: 6 boxes in 3 columns give (6 + 2) / 3 = 2 rows, in 2 columns (6 + 1) /
    // 2 = 3 rows.
    const int satir = (int(kutular_.size()) + sutun - 1) / sutun;
    // The first box's hint stands for the height of all boxes; yerlestir does the same. With a
    // hint of 80, two rows take 2 * 80 + 12 = 172.
    const int yukseklik = kutular_.isEmpty() ? 0 : kutular_.first()->sizeHint().height();
    return satir * yukseklik + (satir - 1) * kKutuAraligi;
}

QSize FiyatOzetSeridi::sizeHint() const {
    // The height follows the present width, so the hint matches the columns now in use; 1180, the
    // narrowest width with six columns, stands in while there is no width.
    return {1180, heightForWidth(width() > 0 ? width() : 1180)};
}

void FiyatOzetSeridi::resizeEvent(QResizeEvent *) {
    yerlestir(width());
}

void FiyatOzetSeridi::yerlestir(int genislik) {
    const int sutun = sutunSayisi(genislik);
    // Kept as a fraction and cut to whole pixels only at each box, so rounding doesn't add up
    // along the row. At width 1000 with 3 columns it is (1000 - 24) / 3 = 325.33, which puts the
    // boxes at x = 0, 337 and 674, each 325 wide.
    const qreal kutuGenisligi = (genislik - (sutun - 1) * kKutuAraligi) / qreal(sutun);
    const int yukseklik = kutular_.isEmpty() ? 0 : kutular_.first()->sizeHint().height();
    for (int i = 0; i < kutular_.size(); ++i) {
        const int x = int((i % sutun) * (kutuGenisligi + kKutuAraligi));
        const int y = (i / sutun) * (yukseklik + kKutuAraligi);
        kutular_[i]->setGeometry(x, y, int(kutuGenisligi), yukseklik);
    }
    const int h = heightForWidth(genislik);
    // setFixedHeight can cause another resizeEvent, which comes back here. The test lets that
    // second pass change nothing, as the same width gives the same height.
    if (minimumHeight() != h)
        setFixedHeight(h);
}

// Works out the status and texts once, as the row keeps no link to the brand record. sec is the
// action run on a click and may be empty. The animation is a child of the row and goes with it.
FiyatMarkaSatiri::FiyatMarkaSatiri(const FiyatMarkasi &m, bool secili, std::function<void()> sec,
                                   QWidget *ust)
    : QWidget(ust), ad_(m.ad), durum_(fiyatMarkaDurumu(m)), secili_(secili), sec_(std::move(sec)),
      animasyon_(new QVariantAnimation(this)) {
    alt_ = fiyatSayi(m.grupSayisi) + QStringLiteral(" grup · ") + fiyatSayi(m.kart) +
           QStringLiteral(" ürün · ") + fiyatSayi(m.kuralaBagli) + QStringLiteral(" kurala bağlı");
    setCursor(Qt::PointingHandCursor);
    // The name is painted, not held in a label, so assistive tools need it given here.
    setAccessibleName(m.ad);
    setAttribute(Qt::WA_Hover);
    animasyon_->setDuration(120);
    // uzerinde_ is the strength of the hover background, from 0 to 1. Each animation step stores
    // it and asks for a repaint.
    connect(animasyon_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        uzerinde_ = v.toReal();
        update();
    });
}

QSize FiyatMarkaSatiri::sizeHint() const {
    // The height has to hold both text lines of paintEvent: the top margin of 8, the name with its
    // offset of 19 and the second line of 16 end at 43.
    return {280, 52};
}

// Fades the hover background to hedef, starting from its present strength. If the mouse leaves at
// 0.4, the row fades from 0.4 to 0 with no jump to full first.
void FiyatMarkaSatiri::canlandir(qreal hedef) {
    animasyon_->stop();
    animasyon_->setStartValue(uzerinde_);
    animasyon_->setEndValue(hedef);
    animasyon_->start();
}

void FiyatMarkaSatiri::enterEvent(QEnterEvent *) {
    canlandir(1);
}

void FiyatMarkaSatiri::leaveEvent(QEvent *) {
    canlandir(0);
}

// Qt sends the release to the widget that was pressed even when the mouse has moved off it, so the
// rect test lets a user drop a click by dragging away. After sec() the row may be gone; no member
// may be used from there on.
void FiyatMarkaSatiri::mouseReleaseEvent(QMouseEvent *olay) {
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && sec_) {
        const auto sec = sec_; // the screen rebuilds the card, this row with it
        sec();
    }
}

void FiyatMarkaSatiri::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Selection goes before hover, so a selected row looks the same with the mouse over it.
    if (secili_) {
        p.fillRect(rect(), QColor(Tema::Palet::mavi50));
        p.fillRect(QRect(0, 0, 3, height()), QColor(Tema::Palet::mavi600));
    } else if (uzerinde_ > 0) {
        p.fillRect(rect(), QColor::fromRgba(Tema::saydam(Tema::Palet::gri100, int(255 * uzerinde_))));
    }
    const DpxPill::Veri pill = pillOf(durum_.metin, durum_.ton);
    const QSizeF pillBoyutu = DpxPill::boyut(pill);
    // Left edge of the pill, which sits 14 pixels from the right. The texts get what remains: in a
    // row 280 wide with a pill of 80, sag is 186 and the text runs from 16 to 178, leaving 8
    // pixels before the pill.
    const qreal sag = width() - 14 - pillBoyutu.width();
    DpxPill::ciz(p, QPointF(sag, (height() - pillBoyutu.height()) / 2), pill);
    const QRectF yazi(16, 8, sag - 24, height() - 16);
    // The same font is used to draw and to measure; elidedText would otherwise cut the name at the
    // wrong place.
    QFont f = dpxYazi(13, QFont::Bold);
    p.setFont(f);
    p.setPen(QColor(secili_ ? Tema::Palet::mavi700 : Tema::Palet::gri900));
    p.drawText(QRectF(yazi.left(), yazi.top(), yazi.width(), 18), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(f).elidedText(ad_, Qt::ElideRight, int(yazi.width())));
    QFont k = dpxYazi(11.2);
    p.setFont(k);
    p.setPen(QColor(Tema::Palet::gri500));
    p.drawText(QRectF(yazi.left(), yazi.top() + 19, yazi.width(), 16), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(k).elidedText(alt_, Qt::ElideRight, int(yazi.width())));
}

// Builds the brand card. arama belongs to the caller, which lets its text outlast a rebuild of the
// card. Once placed here it is a child of the card's body and would be deleted with it, so a
// caller that keeps it has to take it out first.
DpxKart *fiyatMarkalarKarti(const QList<FiyatMarkasi> &markalar, qint64 seciliId, DpxGirdi *arama,
                            std::function<void(qint64)> sec, QWidget *ust) {
    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, 0, {0, 0, 0, 8});
    QString anahtar;
    // Up to 8 brands the search box is left out and anahtar stays empty, so text still standing in
    // arama can't hide brands the user has no way to bring back.
    if (markalar.size() > 8 && arama) {
        auto *kutu = new QWidget(govde);
        auto *k = dpxDikeyDuzen(kutu, -1, {12, 10, 12, 8});
        k->addWidget(arama);
        // A change of parent can hide a widget in Qt, hence the explicit show().
        arama->show();
        d->addWidget(kutu);
        anahtar = arama->metin();
    }
    const QList<FiyatMarkasi> listelenen = fiyatMarkaSuz(markalar, anahtar);
    for (const FiyatMarkasi &m : listelenen) {
        // Copied for the callback, which runs long after the loop's reference and the filtered
        // list are gone.
        const qint64 id = m.markaId;
        d->addWidget(new FiyatMarkaSatiri(
            m, m.markaId == seciliId, [sec, id] { sec(id); }, govde));
    }
    // An empty list has two causes, no brands or none that match, and each has its own text.
    if (listelenen.isEmpty()) {
        auto *bos =
            new DpxBos(DpxBos::Ayar{.metin = markalar.isEmpty() ? QStringLiteral("Henüz marka yok.")
                                                                : QStringLiteral("Aramaya uyan marka yok.")},
                       govde);
        bos->setContentsMargins(14, 12, 14, 4);
        d->addWidget(bos);
    }
    // The heading counts the brands before filtering, so the number stays put during a search.
    auto *kart = new DpxKart(new DpxKartBasligi(Ikon{0xF02B}, QColor(Tema::Palet::mavi600),
                                                QStringLiteral("Markalar"), fiyatSayi(markalar.size())),
                             govde, {}, ust);
    kart->setObjectName(QStringLiteral("markalarKarti"));
    return kart;
}

// Builds one brand's card: heading buttons, then the group table or a note. e.oran decides on the
// table's button column, so e.bilgi, e.sil and the per-group e.listeYuzde show only along with it.
// The heading buttons depend on e.listeYuzde and e.yeni alone.
DpxKart *fiyatGruplarKarti(const FiyatSayfasi &sayfa, const FiyatMarkasi &marka, bool mesgul,
                           FiyatGrupEylemleri e, QWidget *ust) {
    const QList<FiyatGrubu> gruplar = sayfa.markaGruplari(marka.markaId);
    // Needed further down, where groups without a sale rate show the default group's rate.
    const std::optional<FiyatGrubu> varsayilan = sayfa.varsayilanGrup(marka.markaId);
    QWidget *sondaki = nullptr;
    if (e.listeYuzde || e.yeni) {
        sondaki = new QWidget;
        auto *s = dpxYatayDuzen(sondaki, 8);
        if (e.listeYuzde && !gruplar.isEmpty()) {
            // The action called without a group stands for the whole brand; the button in a table
            // row calls the same action with its group.
            auto *liste =
                new DpxDugme({.etiket = QStringLiteral("Liste %"),
                              .simge = Ikon{0xF295},
                              .eylem = [f = e.listeYuzde] { f(std::nullopt); },
                              .ipucu = QStringLiteral("Markanın tüm liste fiyatlarını yüzdeyle değiştir")},
                             sondaki);
            liste->setObjectName(QStringLiteral("markaListeYuzde"));
            liste->setEnabled(!mesgul);
            s->addWidget(liste);
        }
        if (e.yeni) {
            auto *yeni = new DpxDugme({.etiket = QStringLiteral("Yeni Grup"),
                                       .simge = Ikon{0xF067},
                                       .birincil = true,
                                       .eylem = e.yeni},
                                      sondaki);
            yeni->setObjectName(QStringLiteral("yeniGrup"));
            yeni->setEnabled(!mesgul);
            s->addWidget(yeni);
        }
    }
    auto *baslik = new DpxKartBasligi(Ikon{0xF02C}, QColor(Tema::Palet::mavi600), marka.ad,
                                      fiyatSayi(gruplar.size()) + QStringLiteral(" grup · ") +
                                          fiyatSayi(marka.kart) + QStringLiteral(" ürün"),
                                      sondaki);
    QWidget *govde;
    if (gruplar.isEmpty()) {
        govde = new DpxBos(DpxBos::Ayar{
            .metin = e.oran ? QStringLiteral(
                                  "Bu markada henüz iskonto grubu yok. \"Yeni Grup\" ile markanın genel "
                                  "anlaşmasını tanımlayın.")
                            : QStringLiteral("Bu markada henüz iskonto grubu yok.")});
        govde->setContentsMargins(14, 12, 14, 12);
    } else {
        QList<DpxSutun> sutunlar{DpxSutun::esnek(QStringLiteral("Grup"), 34),
                                 DpxSutun::sabit(QStringLiteral("Ürün"), 118, true),
                                 DpxSutun::sabit(QStringLiteral("Alış"), 118, true),
                                 DpxSutun::sabit(QStringLiteral("Satış"), 128, true)};
        // The column is added under the same condition as the button cell in each row below; the
        // two must stay together so that cells and columns match in number.
        if (e.oran)
            sutunlar.append(DpxSutun::sabit(QString(), 176));
        auto *tablo = new DpxTablo(sutunlar, 760);
        tablo->setObjectName(QStringLiteral("gruplar"));
        QList<DpxSatir> satirlar;
        // Binds a group to an action, or gives an empty function when the action is missing or the
        // page is busy. The group is captured by value, because gruplar ends with this function
        // while the buttons live on.
        const auto eylemOf = [mesgul](const std::function<void(FiyatGrubu)> &f, const FiyatGrubu &g) {
            return mesgul || !f ? std::function<void()>() : std::function<void()>([f, g] { f(g); });
        };
        for (const FiyatGrubu &g : gruplar) {
            DpxHucreSatiri pilller{DpxParca::pill(pillOf(g.grupNo, QStringLiteral("transfer")))};
            if (g.varsayilan)
                pilller << DpxParca::pill(pillOf(QStringLiteral("Varsayılan"), QStringLiteral("sayim")));
            QList<DpxHucreSatiri> grupHucresi{
                pilller, {DpxParca::metin(g.ad, depoYaziStili(0, QFont::DemiBold, 0, 2))}};
            // Gathers only the parts that are filled, so the separator never stands alone: "Kod
            // A1" by itself, or "Kod A1 · " and the supplier. With neither, the cell has no third
            // line.
            QStringList kunye;
            if (!g.kod.isEmpty())
                kunye << QStringLiteral("Kod ") + g.kod;
            if (!g.tedarikci.isEmpty())
                kunye << g.tedarikci;
            if (!kunye.isEmpty())
                grupHucresi.append({gri(kunye.join(QStringLiteral(" · ")))});
            QList<DpxHucreSatiri> urun{{DpxParca::metin(fiyatSayi(g.uye), depoYaziStili(0, QFont::Bold))},
                                       {gri(fiyatSayi(g.kuralaBagli) + QStringLiteral(" kurala bağlı"))}};
            if (g.onaysiz > 0)
                urun.append({DpxParca::metin(fiyatSayi(g.onaysiz) + QStringLiteral(" doğrulanmadı"),
                                             depoYaziStili(11.5, 0, Tema::Palet::amber600))});
            QList<DpxHucreSatiri> alis;
            // A missing purchase rate is written out in amber, unlike a rate of 0. The chain
            // appears only beneath a rate.
            if (!g.alisIskonto) {
                alis.append({DpxParca::metin(QStringLiteral("girilmedi"),
                                             depoYaziStili(0, QFont::DemiBold, Tema::Palet::amber600))});
            } else {
                alis.append({DpxParca::metin(oranMetni(g.alisIskonto), depoYaziStili(0, QFont::Bold))});
                if (!g.alisZincir.isEmpty())
                    alis.append({gri(g.alisZincir)});
            }
            // Three cases: the group's own rate in bold; "kural yok" for a default group without
            // one, as it has nothing to fall back on; otherwise the default group's rate in grey,
            // marked "varsayılandan". If the default has 20 and this group none, the cell shows
            // the 20 in grey. With no default group, or one without a rate, it shows "—".
            QList<DpxHucreSatiri> satis;
            if (g.satisIskonto)
                satis.append({DpxParca::metin(oranMetni(g.satisIskonto), depoYaziStili(0, QFont::Bold))});
            else if (g.varsayilan)
                satis.append({gri(QStringLiteral("kural yok"))});
            else
                satis << DpxHucreSatiri{DpxParca::metin(
                             oranMetni(varsayilan ? varsayilan->satisIskonto : std::nullopt),
                             depoYaziStili(0, QFont::Medium, Tema::Palet::gri500))}
                      << DpxHucreSatiri{gri(QStringLiteral("varsayılandan"))};
            DpxSatir satir{DpxHucre::satirlar(grupHucresi), DpxHucre::satirlar(urun),
                           DpxHucre::satirlar(alis), DpxHucre::satirlar(satis)};
            if (e.oran) {
                DpxHucreSatiri dugmeler{DpxParca::dugme(
                    simgeDugmesi(Ikon{0xF1DE}, QStringLiteral("Oranları düzenle"), eylemOf(e.oran, g)))};
                if (e.listeYuzde) {
                    const auto f = e.listeYuzde;
                    dugmeler << DpxParca::dugme(simgeDugmesi(
                        Ikon{0xF295}, QStringLiteral("Grubun liste fiyatlarını yüzdeyle değiştir"),
                        mesgul ? std::function<void()>() : std::function<void()>([f, g] { f(g); })));
                }
                if (e.bilgi)
                    dugmeler << DpxParca::dugme(
                        simgeDugmesi(Ikon{0xF044}, QStringLiteral("Grup bilgileri"), eylemOf(e.bilgi, g)));
                // Removal is offered only for a group that has no products and is not the brand's
                // default.
                if (e.sil && g.uye == 0 && !g.varsayilan)
                    dugmeler << DpxParca::dugme(
                        simgeDugmesi(Ikon{0xF2ED}, QStringLiteral("Grubu kaldır"), eylemOf(e.sil, g)));
                satir.append(DpxHucre::satirlar({dugmeler}));
            }
            satirlar.append(satir);
        }
        tablo->satirlariAyarla(satirlar);
        govde = tablo;
    }
    auto *kart = new DpxKart(baslik, govde, {}, ust);
    kart->setObjectName(QStringLiteral("gruplarKarti"));
    return kart;
}

// Builds the operation table on its own, so it can also stand outside the history card. Without
// geriAl it has no undo column.
DpxTablo *fiyatIslemTablosu(const QList<FiyatIslemi> &islemler, bool mesgul,
                            std::function<void(FiyatIslemi)> geriAl, QWidget *ust) {
    QList<DpxSutun> sutunlar{
        DpxSutun::sabit(QStringLiteral("Tarih"), 118), DpxSutun::esnek(QStringLiteral("İşlem"), 40),
        DpxSutun::sabit(QStringLiteral("Ürün"), 96, true), DpxSutun::sabit(QStringLiteral("Durum"), 112)};
    if (geriAl)
        sutunlar.append(DpxSutun::sabit(QString(), 104));
    auto *tablo = new DpxTablo(sutunlar, 720, ust);
    tablo->setObjectName(QStringLiteral("islemler"));
    QList<DpxSatir> satirlar;
    // One entry per row in step with satirlar; undone operations are drawn at 0.6.
    QList<double> opaklik;
    for (const FiyatIslemi &i : islemler) {
        const bool geriAlindi = i.durum == u"geri_alindi";
        const FiyatTurRengi tur = turRengi(i.tur);
        QList<DpxHucreSatiri> urun{{DpxParca::metin(fiyatSayi(i.etkilenen), depoYaziStili(0, QFont::Bold))}};
        if (i.siteDegisecek > 0)
            urun.append({gri(QStringLiteral("sitede ") + fiyatSayi(i.siteDegisecek))});
        DpxSatir satir{
            DpxHucre::satirlar(
                {{DpxParca::metin(fiyatTarihSaat(i.createdAt))}, {gri(fiyatKaynakEtiketi(i.kaynak))}}),
            DpxHucre::satirlar({{DpxParca::pill(pillOf(tur.etiket, tur.ton))},
                                {DpxParca::metin(i.ozet, depoYaziStili(12, 0, Tema::Palet::gri700, 2))}}),
            DpxHucre::satirlar(urun),
            DpxHucre::pill(geriAlindi
                               ? pillOf(QStringLiteral("Geri alındı"), QStringLiteral("muted"), Ikon{0xF0E2})
                               : pillOf(QStringLiteral("Uygulandı"), QStringLiteral("giris"), Ikon{0xF00C}))};
        if (geriAl) {
            // Undo is offered for an applied operation only, and not for one that is itself an
            // undo.
            if (i.durum == u"uygulandi" && i.tur != u"geri_alma") {
                DpxParca::Dugme d;
                d.etiket = QStringLiteral("Geri Al");
                d.simge = Ikon{0xF0E2};
                d.ic = QMargins(10, 5, 10, 5);
                // While busy the button stays in the row without an action. The lambda holds its
                // own copy of the record, as the table outlives the loop.
                if (!mesgul)
                    d.eylem = [geriAl, i] {
                        geriAl(i);
                    };
                satir.append(DpxHucre::parca(DpxParca::dugme(d)));
            } else {
                // An empty cell keeps the row as long as the column list.
                satir.append(DpxHucre());
            }
        }
        satirlar.append(satir);
        opaklik.append(geriAlindi ? 0.6 : 1.0);
    }
    tablo->satirlariAyarla(satirlar, std::nullopt, opaklik);
    return tablo;
}

DpxKart *fiyatGecmisKarti(const QList<FiyatIslemi> &islemler, bool mesgul,
                          std::function<void(FiyatIslemi)> geriAl, std::function<void()> tumu, QWidget *ust) {
    auto *tumuBaglantisi = new DpxBaglanti(QStringLiteral("Tümü →"), std::move(tumu));
    tumuBaglantisi->setObjectName(QStringLiteral("tumGecmis"));
    // The count in the heading is the length of the list handed in, written as "son 10" for ten
    // operations and left out for an empty list. The link to the whole history is there in both
    // cases.
    auto *baslik = new DpxKartBasligi(
        Ikon{0xF1DA}, QColor(Tema::Palet::mavi600), QStringLiteral("İşlem Geçmişi"),
        islemler.isEmpty() ? QString() : QStringLiteral("son ") + fiyatSayi(islemler.size()), tumuBaglantisi);
    QWidget *govde;
    if (islemler.isEmpty()) {
        govde = new DpxBos(DpxBos::Ayar{.metin = QStringLiteral("Henüz fiyat işlemi yok.")});
        govde->setContentsMargins(14, 12, 14, 12);
    } else {
        govde = fiyatIslemTablosu(islemler, mesgul, std::move(geriAl));
    }
    auto *kart = new DpxKart(baslik, govde, {}, ust);
    kart->setObjectName(QStringLiteral("gecmisKarti"));
    return kart;
}

} // namespace tarvix
