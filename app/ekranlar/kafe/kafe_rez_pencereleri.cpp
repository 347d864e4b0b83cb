/*
 * Paints the tile of one table and opens the reservation book's three dialogs: picking a table,
 * showing a reservation's details and picking a day. Each dialog function is a coroutine that
 * builds its content and buttons, opens the window and waits; the window is closed with a value,
 * which comes back from co_await. A close without a value becomes an empty optional. The functions
 * only report the choice: opening the table, changing the status or saving is left to the caller.
 */
#include "app/ekranlar/kafe/kafe_rez_pencereleri.h"

#include "app/core/duz_metin.h"
#include "app/ekranlar/kafe/kafe_rez_metin.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/ekranlar/kafe/kit/kf_palet.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/kit/dpx_takvim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/sarmali_duzen.h"

#include <QCalendarWidget>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr Ikon kSandalye{0xF6C0};
constexpr Ikon kTakvimTik{0xF274};
constexpr Ikon kKisiler{0xF0C0};
constexpr KfTon kTonDuz{KfPalet::beyaz, KfPalet::soluk, KfPalet::cizgi};

// An open bill makes a table occupied whatever its status says. The picker uses this one test for
// the free count on the pills and for disabling tiles, so the two agree.
bool dolu(const KafeMasa &m) {
    return m.adisyon || m.durum == KafeMasaDurumu::dolu;
}

KfYazi *yazi(const QString &metin, qreal boy, QFont::Weight kalinlik, QRgb renk) {
    return new KfYazi(metin, dpxYazi(boy, kalinlik), kfRenk(renk));
}

} // namespace

KafeRezMasaKutusu::KafeRezMasaKutusu(Ayar ayar, QWidget *ust) : QWidget(ust), ayar_(std::move(ayar)) {
    setMinimumHeight(72);
    setCursor(ayar_.devreDisi ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

// y runs down the tile as a cursor, each part moving it by the height it used. With a capacity
// line the name starts at 8, the capacity at 28, the reservation lines at 46 and 62 and the rest
// count at 78. Painting does not grow the widget, so whoever creates the tile must give it the
// height for the lines passed in.
void KafeRezMasaKutusu::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (ayar_.devreDisi)
        p.setOpacity(0.45);
    // The first matching state wins. Selection hides a conflict, and a reserved table keeps the
    // reserved tone even when it is occupied; the "Dolu" badge on the capacity line then still
    // shows the occupancy.
    const KfTon ton = ayar_.secili                ? kfTonMarka
                      : ayar_.cakisma             ? kfTonTehlike
                      : !ayar_.satirlar.isEmpty() ? kfTonMor
                      : ayar_.dolu                ? kfTonMasaDolu
                                                  : kTonDuz;
    const qreal kenar = ayar_.secili ? 2 : 1;
    p.setPen(QPen(kfRenk(ayar_.secili ? kfTonMarka.on : ton.kenar), kenar));
    p.setBrush(kfRenk(ton.zemin));
    // A stroke is centred on its path, so the rectangle shrinks by half the pen: 1 px for the
    // selected border of 2, half a pixel otherwise. Without that the outer half would be clipped
    // at the widget's edge.
    p.drawRoundedRect(QRectF(rect()).adjusted(kenar / 2, kenar / 2, -kenar / 2, -kenar / 2), 12, 12);
    const qreal x = 10, gen = width() - 20;
    qreal y = 8;
    const QFont ad = dpxYazi(13, QFont::DemiBold);
    p.setFont(ad);
    p.setPen(kfRenk(ayar_.secili ? KfPalet::markaKoyu : KfPalet::murekkep));
    // Keeps 18 px free for the tick at the right end, 14 for the icon and 4 as a gap, so a long
    // name is cut short before it instead of running under it.
    const qreal adGen = gen - (ayar_.secili ? 18 : 0);
    p.drawText(QRectF(x, y, adGen, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(ad).elidedText(ayar_.ad, Qt::ElideRight, adGen));
    if (ayar_.secili)
        ikonCiz(p, QRectF(x + gen - 14, y + 2, 14, 14), Ikon{0xF058}, 13, kfRenk(kfTonMarka.on));
    y += 20;
    const QFont kucuk = dpxYazi(12);
    // A subtitle replaces the capacity line and with it the "Dolu" badge. It takes 32 px instead
    // of 18 because its text may wrap.
    if (ayar_.altBaslik) {
        p.setFont(kucuk);
        p.setPen(kfRenk(KfPalet::soluk));
        p.drawText(QRectF(x, y, gen, 32), Qt::AlignLeft | Qt::TextWordWrap, *ayar_.altBaslik);
        y += 32;
    } else {
        const QRgb renk = ayar_.kisa ? kfTonUyari.on : KfPalet::soluk;
        ikonCiz(p, QRectF(x, y + 2, 12, 12), kKisiler, 11,
                kfRenk(ayar_.kisa ? kfTonUyari.on : KfPalet::silik));
        const QFont f = dpxYazi(12, ayar_.kisa ? QFont::Bold : QFont::Normal);
        p.setFont(f);
        p.setPen(kfRenk(renk));
        // A capacity below 1 is shown as not given, not as a table for nobody.
        const QString k = ayar_.kapasite >= 1 ? QStringLiteral("%1 kişilik").arg(ayar_.kapasite)
                                              : QStringLiteral("Kapasite yok");
        p.drawText(QRectF(x + 16, y, gen - 16, 16), Qt::AlignLeft | Qt::AlignVCenter, k);
        if (ayar_.dolu) {
            // Measured with the font the capacity text was drawn in. A short table uses bold,
            // which is wider, so measuring with another font would misplace the badge.
            const qreal kx = x + 16 + QFontMetricsF(f).horizontalAdvance(k) + 6;
            const QRectF rozet(kx, y, 36, 16);
            p.setPen(Qt::NoPen);
            p.setBrush(kfRenk(kfTonMasaDolu.kenar));
            p.drawRoundedRect(rozet, 8, 8);
            p.setPen(kfRenk(kfTonMasaDolu.on));
            p.setFont(dpxYazi(11, QFont::DemiBold));
            p.drawText(rozet, Qt::AlignCenter, QStringLiteral("Dolu"));
        }
        y += 18;
    }
    const QFont satir = dpxYazi(12, QFont::DemiBold);
    p.setFont(satir);
    for (qsizetype i = 0; i < std::min<qsizetype>(2, ayar_.satirlar.size()); ++i) {
        p.setPen(kfRenk(ayar_.cakisma ? kfTonTehlike.on : kfTonMor.on));
        p.drawText(QRectF(x, y, gen, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetricsF(satir).elidedText(ayar_.satirlar.at(i), Qt::ElideRight, gen));
        y += 16;
    }
    // Two lines are drawn and the rest is only counted: five reservations give two lines and "+3
    // rezervasyon".
    if (ayar_.satirlar.size() > 2) {
        p.setFont(kucuk);
        p.setPen(kfRenk(KfPalet::silik));
        p.drawText(QRectF(x, y, gen, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("+%1 rezervasyon").arg(ayar_.satirlar.size() - 2));
    }
}

void KafeRezMasaKutusu::mouseReleaseEvent(QMouseEvent *olay) {
    // The release must fall inside the tile, so dragging off it before letting go cancels the tap.
    if (olay->button() == Qt::LeftButton && !ayar_.devreDisi && ayar_.tikla &&
        rect().contains(olay->position().toPoint())) {
        // The copy keeps the callback alive while it runs, since it may close the dialog and take
        // this tile and its ayar_ with it.
        const auto t = ayar_.tikla;
        t();
    }
}

namespace {

// The picker's body: hall pills with their free-table counts and the shown hall's tiles.
class MasaSecici : public QWidget {
public:
    // Starts on the first hall. With no halls the constructor returns before haplar_ and izgara_
    // exist; ciz() uses both unchecked, so it must not run in that state.
    MasaSecici(QList<KafeSalon> salonlar, int kisi, qint64 haric)
        : salonlar_(std::move(salonlar)), kisi_(kisi), haric_(haric) {
        salon_ = salonlar_.isEmpty() ? 0 : salonlar_.first().id;
        auto *d = dpxDikeyDuzen(this, 12);
        if (salonlar_.isEmpty()) {
            d->addWidget(new KfBos({.simge = kSandalye,
                                    .baslik = QStringLiteral("Masa tanımlı değil"),
                                    .aciklama = QStringLiteral("Salonlar ekranından masa ekleyin.")}));
            return;
        }
        haplar_ = new QWidget;
        dpxYatayDuzen(haplar_, 8);
        d->addWidget(haplar_);
        auto *alan = dpxKaydirmaAlani();
        izgara_ = new QWidget;
        new SarmaliDuzen(8, 8, false, izgara_);
        alan->setWidget(izgara_);
        alan->setMinimumHeight(260);
        d->addWidget(alan, 1);
        ciz();
    }

private:
    // Rebuilds the pills and tiles from salonlar_ and salon_ instead of updating them in place.
    // Both layouts have to be emptied first, or switching halls would add to the old content.
    void ciz() {
        dpxDuzeniBosalt(haplar_->layout());
        dpxDuzeniBosalt(izgara_->layout());
        for (const KafeSalon &s : salonlar_) {
            int bos = 0;
            for (const KafeMasa &m : s.masalar)
                bos += dolu(m) ? 0 : 1;
            const qint64 id = s.id;
            auto *h = new KfHap({.etiket = s.ad,
                                 .secili = s.id == salon_,
                                 .eylem =
                                     [this, id] {
                                         // Set before the redraw, because ciz() reads salon_ to
                                         // mark the pill and to choose the tiles.
                                         salon_ = id;
                                         ciz();
                                     },
                                 .sayi = bos});
            h->setObjectName(QStringLiteral("rez-secici-salon-%1").arg(s.id));
            haplar_->layout()->addWidget(h);
        }
        // QLayout has no addStretch, hence the cast; it relies on dpxYatayDuzen having given
        // haplar_ a QHBoxLayout. The stretch goes in last to keep the pills at the start of the
        // row.
        static_cast<QHBoxLayout *>(haplar_->layout())->addStretch(1);
        for (const KafeSalon &s : salonlar_) {
            if (s.id != salon_)
                continue;
            for (const KafeMasa &m : s.masalar) {
                const bool d = dolu(m);
                // Being short needs both numbers: a party of 6 at a table for 4 is marked, while a
                // party or capacity of 0 is not. It only warns; what disables a tile is being
                // occupied or being the excluded table.
                KafeRezMasaKutusu::Ayar a{.ad = m.ad,
                                          .kapasite = m.kapasite,
                                          .kisa = kisi_ >= 1 && m.kapasite >= 1 && m.kapasite < kisi_,
                                          .dolu = d,
                                          .devreDisi = d || m.id == haric_};
                if (!m.rezervasyonMetni.isEmpty())
                    a.satirlar = {m.rezervasyonMetni};
                const KafeMasa secilen = m;
                a.tikla = [this, secilen] {
                    // Only the id travels through the dialog's result; kafeRezMasaSec finds the
                    // table again in its own list.
                    dpxDiyalogKapat(this, QVariant::fromValue(secilen.id));
                };
                auto *k = new KafeRezMasaKutusu(a);
                k->setObjectName(QStringLiteral("rez-secici-masa-%1").arg(m.id));
                // High enough for what the picker passes: at most one reservation text, whose line
                // ends at 46 + 16 = 62.
                k->setFixedSize(160, 84);
                izgara_->layout()->addWidget(k);
            }
            break;
        }
    }

    QList<KafeSalon> salonlar_;
    int kisi_;
    qint64 haric_;
    qint64 salon_ = 0;
    QWidget *haplar_ = nullptr;
    QWidget *izgara_ = nullptr;
};

// The fixed widths of icon and label, 22 and 96, make the values of stacked rows start at the same
// x. An empty value shows a dash, so the row does not look broken off.
QWidget *satir(Ikon ikon_, const QString &etiket, const QString &deger, const QString &anahtar = {}) {
    auto *w = new QWidget;
    if (!anahtar.isEmpty())
        w->setObjectName(anahtar);
    auto *d = dpxYatayDuzen(w, 0, {0, 2, 0, 2});
    auto *ik = new KfYazi(ikon(ikon_.kod), ikonYaziTipi(ikon_.stil, 12), kfRenk(KfPalet::silik));
    ik->setFixedWidth(22);
    d->addWidget(ik);
    auto *e = yazi(etiket, 12, QFont::Normal, KfPalet::silik);
    e->setFixedWidth(96);
    d->addWidget(e);
    d->addWidget(yazi(deger.isEmpty() ? QStringLiteral("—") : deger, 13, QFont::DemiBold, KfPalet::murekkep),
                 1);
    return w;
}

} // namespace

// The parameters are taken by value because the coroutine can outlive the caller's own variables
// while it waits. salonlar is copied into the picker, not moved, since it is searched again after
// the wait.
QCoro::Task<std::optional<KafeMasa>> kafeRezMasaSec(QWidget *baglam, QString altBaslik, QString baslik,
                                                    int kisi, QList<KafeSalon> salonlar, qint64 haricMasaId) {
    auto *icerik = new MasaSecici(salonlar, kisi, haricMasaId);
    auto *vazgec = new KfDugme({.etiket = QStringLiteral("Vazgeç"), .tur = KfDugmeTuru::ikincil});
    auto *pencere = new KfPencere({.baslik = baslik,
                                   .altBaslik = altBaslik,
                                   .simge = kSandalye,
                                   .ton = kfTonMarka,
                                   .icerik = icerik,
                                   .eylemler = {vazgec},
                                   .enGenis = 720});
    pencere->setObjectName(QStringLiteral("rez-masa-secici"));
    // Set only now: the window needs the button when it is built, and the button's action needs
    // the window.
    vazgec->eylemAyarla([pencere] { dpxDiyalogKapat(pencere); });
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere);
    // Tested by validity and not by the number, so that no id can be mistaken for a cancelled
    // dialog.
    if (!sonuc.isValid())
        co_return std::nullopt;
    const qint64 id = sonuc.toLongLong();
    for (const KafeSalon &s : salonlar)
        for (const KafeMasa &m : s.masalar)
            if (m.id == id)
                co_return m;
    // Reached when the id belongs to no table in the list; the caller sees the same result as for
    // a cancel.
    co_return std::nullopt;
}

// eylemler pairs each button with the action it stands for, and the dialog's result is a position
// in that list. A new action therefore needs only its button and its pair; the code after the wait
// stays as it is. Without write rights the list stays empty and only "Kapat" is shown.
QCoro::Task<std::optional<KafeRezEylem>> kafeRezDetayAc(QWidget *baglam, KafeRezervasyon r, bool yazabilir) {
    const KfTon ton = kafeRezTon(r.durum);
    auto *icerik = new QWidget;
    auto *d = dpxDikeyDuzen(icerik, 4);
    auto *ust = new QHBoxLayout;
    ust->addWidget(new KfRozet({.metin = r.durumEtiketi(), .ton = ton, .nokta = true}));
    ust->addStretch(1);
    d->addLayout(ust);
    d->addSpacing(4);
    // Three cases: an assigned table, a hall without a table, or neither. For a hall "Bahçe"
    // without a table the row reads "Bahçe · masa atanmadı".
    const QString masa = r.masa ? r.yerMetni()
                                : (r.salonAdi.isEmpty() ? QStringLiteral("Atanmadı")
                                                        : r.salonAdi + QStringLiteral(" · masa atanmadı"));
    d->addWidget(satir(kKisiler, QStringLiteral("Kişi"), QStringLiteral("%1 kişi").arg(r.kisi)));
    d->addWidget(satir(Ikon{0xF095}, QStringLiteral("Telefon"), r.telefon));
    d->addWidget(satir(Ikon{0xF3C5}, QStringLiteral("Masa"), masa));
    d->addWidget(satir(Ikon{0xF249}, QStringLiteral("Not"), r.not_, QStringLiteral("rez-detay-not")));
    d->addWidget(satir(Ikon{0xF007}, QStringLiteral("Kaydeden"), r.olusturan));
    if (!yazabilir) {
        d->addSpacing(8);
        d->addWidget(
            yazi(QStringLiteral("Yalnız görüntüleme yetkiniz var."), 12.5, QFont::DemiBold, kfTonUyari.on));
    }
    QList<QWidget *> dugmeler;
    QList<std::pair<KfDugme *, KafeRezEylem>> eylemler;
    // Opening the table is offered only on the reservation's own day, and for geldi even when the
    // reservation is not aktif. Without an assigned table the label announces that one has to be
    // chosen first.
    if (yazabilir && r.bugun && (r.aktif || r.durum == KafeRezDurum::geldi)) {
        auto *b =
            new KfDugme({.etiket = r.masa ? QStringLiteral("Masayı aç") : QStringLiteral("Masa seç ve aç"),
                         .simge = Ikon{0xF52B}});
        b->setObjectName(QStringLiteral("rez-detay-masa-ac"));
        eylemler.append({b, KafeRezEylem{.masaAc = true}});
    }
    if (yazabilir)
        for (KafeRezDurum hedef : r.gecisler) {
            // The icon for onaylandi depends on where the reservation stands: from bekliyor or
            // onaylandi it has its own, from any other status it shares the one used for bekliyor.
            const bool acik = r.durum == KafeRezDurum::bekliyor || r.durum == KafeRezDurum::onaylandi;
            const Ikon simge = hedef == KafeRezDurum::bekliyor    ? Ikon{0xF2EA}
                               : hedef == KafeRezDurum::onaylandi ? (acik ? Ikon{0xF00C} : Ikon{0xF2EA})
                               : hedef == KafeRezDurum::geldi     ? Ikon{0xF4FC}
                               : hedef == KafeRezDurum::gelmedi   ? Ikon{0xF235}
                                                                  : Ikon{0xF05E};
            auto *b = new KfDugme(
                {.etiket = kafeRezEylemAdi(hedef, r.durum),
                 .simge = simge,
                 .tur = hedef == KafeRezDurum::iptal ? KfDugmeTuru::tehlike : KfDugmeTuru::ikincil});
            b->setObjectName(QStringLiteral("rez-detay-durum-") + kafeRezDurumKelimesi(hedef));
            eylemler.append({b, KafeRezEylem{.durum = hedef}});
        }
    if (yazabilir && r.aktif) {
        auto *b = new KfDugme(
            {.etiket = QStringLiteral("Düzenle"), .simge = Ikon{0xF304}, .tur = KfDugmeTuru::ikincil});
        b->setObjectName(QStringLiteral("rez-detay-duzenle"));
        eylemler.append({b, KafeRezEylem{.duzenle = true}});
    }
    auto *kapat = new KfDugme({.etiket = QStringLiteral("Kapat"), .tur = KfDugmeTuru::hayalet});
    kapat->setObjectName(QStringLiteral("rez-detay-kapat"));
    for (const auto &e : eylemler)
        dugmeler << e.first;
    // Added last and kept out of eylemler, so it has no position there and closes without a
    // result.
    dugmeler << kapat;
    QString alt = kfRezGunUzun(r.tarih);
    if (!r.no.isEmpty())
        alt += QStringLiteral(" · ") + r.no;
    auto *pencere = new KfPencere({.baslik = r.saat + QStringLiteral(" · ") + gorunenAd(r.ad),
                                   .altBaslik = alt,
                                   .simge = kTakvimTik,
                                   .ton = ton,
                                   .icerik = icerik,
                                   .eylemler = dugmeler,
                                   .enGenis = 620});
    pencere->setObjectName(QStringLiteral("rez-detay"));
    // The positions are fixed here, so eylemler must not be reordered afterwards, or a button
    // would return another one's action. With "Masayı aç", one status change and "Düzenle" they
    // are 0, 1 and 2, and a result of 2 returns the pair with duzenle set.
    for (qsizetype i = 0; i < eylemler.size(); ++i) {
        const int sira = int(i);
        eylemler.at(i).first->eylemAyarla([pencere, sira] { dpxDiyalogKapat(pencere, sira); });
    }
    kapat->eylemAyarla([pencere] { dpxDiyalogKapat(pencere); });
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere);
    // Position 0 is a valid result, so the first button is told from a plain close by isValid()
    // and not by its number.
    if (!sonuc.isValid())
        co_return std::nullopt;
    const int i = sonuc.toInt();
    if (i < 0 || i >= eylemler.size())
        co_return std::nullopt;
    co_return eylemler.at(i).second;
}

QCoro::Task<std::optional<QDate>> kafeRezTarihSor(QWidget *baglam, QDate secili, QDate enAz, QDate enFazla,
                                                  QString baslik) {
    auto *takvim = new DpxTakvim;
    // The limits go in before the selection because QCalendarWidget keeps the selected date within
    // the range in force.
    takvim->setMinimumDate(enAz);
    takvim->setMaximumDate(enFazla);
    takvim->setSelectedDate(secili);
    takvim->setObjectName(QStringLiteral("rez-takvim"));
    auto *vazgec = new KfDugme({.etiket = QStringLiteral("Vazgeç"), .tur = KfDugmeTuru::ikincil});
    auto *sec = new KfDugme({.etiket = QStringLiteral("Seç")});
    auto *pencere = new KfPencere({.baslik = std::move(baslik),
                                   .simge = kTakvimTik,
                                   .icerik = takvim,
                                   .eylemler = {vazgec, sec},
                                   .enGenis = 440});
    vazgec->eylemAyarla([pencere] { dpxDiyalogKapat(pencere); });
    // The day is read when the button is pressed, not when the dialog is built, so it follows the
    // last pick in the calendar.
    sec->eylemAyarla([pencere, takvim] { dpxDiyalogKapat(pencere, takvim->selectedDate()); });
    // Activating a day, for instance with Enter, chooses it at once without "Seç". The window is
    // the context object, so the connection ends with it.
    QObject::connect(takvim, &QCalendarWidget::activated, pencere,
                     [pencere](QDate gun) { dpxDiyalogKapat(pencere, gun); });
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere);
    if (!sonuc.isValid())
        co_return std::nullopt;
    co_return sonuc.toDate();
}

} // namespace tarvix
