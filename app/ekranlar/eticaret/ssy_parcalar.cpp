/*
 * Turns values that are already read (alerts, counts, a sync report) into finished widgets; it
 * fetches nothing and holds no state of the screen. The free functions build a widget once and
 * hand it over, so new data means calling them again, while SsyOzetKutulari stays in place and has
 * its numbers rewritten by ayarla. Bands and alert boxes get their tinted frame from kutu, and the
 * tiles use the same self-painted SsyKutu in white. The tiles are placed by hand: sutunSayisi
 * decides the columns for both heightForWidth and yerlestir, which keeps the height asked for and
 * the placement in step.
 */
#include "app/ekranlar/eticaret/ssy_parcalar.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/eticaret/site_siparis_parcalar.h"
#include "app/ekranlar/eticaret/ssy_alarm_satirlari.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/ikon.h"
#include "app/kit/sarmali_duzen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QTimeZone>
#include <QVBoxLayout>

namespace tarvix {

using namespace Tema::Palet;

namespace {

QString s(const char *m) {
    return QString::fromUtf8(m);
}

// A missing number reads "-" while a known zero reads "0": an unknown stock must not look like an
// empty shelf.
QString sayiYoksa(const std::optional<qint64> &n) {
    return n ? QString::number(*n) : QStringLiteral("-");
}

// A tinted box with a one-pixel border and round corners, painted by itself: a style sheet on it
// made every widget inside polish through the style sheet engine, most of the first show of the
// alert boxes.
class SsyKutu : public QFrame {
public:
    SsyKutu(QColor zemin, QColor kenar, qreal yaricap, QWidget *ust)
        : QFrame(ust), zemin_(zemin), kenar_(kenar), yaricap_(yaricap) {
        // The border's pixel, as the style sheet's box kept it free of the contents.
        setContentsMargins(1, 1, 1, 1);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kenar_, 1));
        p.setBrush(zemin_);
        // A one-pixel pen is centred on its path, so the path lies half a pixel inside for the
        // line to cover whole pixels: a 100 x 40 box is stroked along 0.5 to 99.5 and 0.5 to 39.5.
        // The radius gives up the same half, which leaves the outer curve at yaricap_.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), yaricap_ - 0.5, yaricap_ - 0.5);
    }

private:
    QColor zemin_, kenar_;
    qreal yaricap_;
};

QFrame *kutu(DpxRenk ton, QWidget *ust) {
    // Fill, border and text colour come from the one tone: the border is its dark colour made 70
    // percent brighter.
    auto *f = new SsyKutu(ton.acik(), ton.koyu().lighter(170), 10, ust);
    f->setObjectName(QStringLiteral("ssyKutu"));
    return f;
}

} // namespace

QString ssyTarih(const QString &metin) {
    // Trimmed for the parsing alone: a text that fits none of the three forms goes back as it
    // came, outer spaces included.
    const QString t = metin.trimmed();
    QDateTime z = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!z.isValid())
        z = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!z.isValid())
        z = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm"));
    if (!z.isValid())
        return metin;
    // The parts as written, in the zone the text carries: no conversion to local time.
    if (z.timeSpec() == Qt::OffsetFromUTC || z.timeSpec() == Qt::UTC)
        z = z.toOffsetFromUtc(z.offsetFromUtc());
    // "2024-05-03T14:07:09+03:00" gives "03.05.2024 14:07" whatever zone the computer is in; the
    // seconds are dropped.
    return z.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

QFrame *ssyBant(const QString &metin, DpxRenk ton, QWidget *ust) {
    QFrame *f = kutu(ton, ust);
    auto *d = dpxYatayDuzen(f, 8, {12, 8, 12, 8});
    auto *simge = ssEtiket(QString(QChar(0x24D8)), 13, QFont::Bold, ton.koyu().rgba());
    // Held to the top, the icon stays beside the first line when the text wraps onto several.
    d->addWidget(simge, 0, Qt::AlignTop);
    auto *e = ssEtiket(metin, 13, QFont::Medium, ton.koyu().rgba());
    e->setWordWrap(true);
    d->addWidget(e, 1);
    return f;
}

QWidget *ssyAlarmlar(const QList<SsyAlarm> &alarmlar, QWidget *ust) {
    // Pointers into the caller's list, good for the length of this call; the lines made below hold
    // strings of their own, so nothing points there once the widget is returned.
    QList<const SsyAlarm *> kanal, koruma;
    for (const SsyAlarm &a : alarmlar)
        (a.koruma() ? koruma : kanal).append(&a);
    // Null and not an empty widget: the caller has to test the result before it puts it into a
    // layout.
    if (kanal.isEmpty() && koruma.isEmpty())
        return nullptr;
    auto *w = new QWidget(ust);
    auto *d = dpxDikeyDuzen(w, 10);
    const auto kutuYap = [&](DpxRenk ton, const QString &baslik, const QString &aciklama,
                             const QList<const SsyAlarm *> &l, bool korumaMi) {
        QFrame *f = kutu(ton, w);
        f->setObjectName(korumaMi ? QStringLiteral("ssyKoruma") : QStringLiteral("ssyKanalAlarmi"));
        auto *fd = new QVBoxLayout(f);
        fd->setContentsMargins(14, 10, 14, 10);
        // The heading, the explanation and the lines drawn on one widget (up to a hundred
        // wrapped lines: as labels, their first layout stalled the window).
        const QRgb koyu = ton.koyu().rgba();
        QList<SsyAlarmSatirlari::Satir> satirlar{
            {.metin = baslik, .piksel = 14, .agirlik = QFont::Bold, .renk = koyu},
            {.metin = aciklama, .renk = koyu}};
        // At most 50 alerts are listed, while the headings further down carry the full count: of
        // 120 alerts the box says (120) and shows the first 50. A protection record with a message
        // takes two lines, so that box can reach 102 lines with its heading and explanation.
        for (qsizetype i = 0; i < std::min<qsizetype>(l.size(), 50); ++i) {
            const SsyAlarm &al = *l[i];
            // A channel line reads like "• Kalem — Trendyol: depo 5, kanal 3  03.05.2024 14:07".
            // The protection line names no channel and says that the channel's figure was not
            // applied.
            const QString satir = korumaMi
                                      ? s("• ") + al.kim() + s(" — depo ") + sayiYoksa(al.depoStok) +
                                            s(", kanalların götürmek istediği ") + sayiYoksa(al.kanalStok) +
                                            s(" (uygulanmadı)") + s("  ") + ssyTarih(al.zaman)
                                      : s("• ") + al.kim() + s(" — ") + al.kanalEtiketi() + s(": depo ") +
                                            sayiYoksa(al.depoStok) + s(", kanal ") + sayiYoksa(al.kanalStok) +
                                            s("  ") + ssyTarih(al.zaman);
            satirlar.append({.metin = satir, .renk = gri700});
            if (korumaMi && !al.mesaj.isEmpty())
                satirlar.append({.metin = al.mesaj, .piksel = 11, .renk = gri500, .girinti = 14});
        }
        fd->addWidget(new SsyAlarmSatirlari(std::move(satirlar), 4));
        d->addWidget(f);
    };
    if (!kanal.isEmpty())
        kutuYap(
            DpxRenk::kirmizi,
            s("Depoya göre güncellenemeyen pazaryeri stokları (") + QString::number(kanal.size()) + u')',
            s("Aşağıdaki kanalların stoğu depo stoğuna yükseltilemedi (oversatış riski). Entegrasyon/yetki "
              "durumunu kontrol edin. Kanal depoya eşitlenince uyarı otomatik kapanır."),
            kanal, false);
    if (!koruma.isEmpty())
        kutuYap(
            DpxRenk::amber,
            s("Stok koruması devreye girdi — hayalet düşüş engellendi (") + QString::number(koruma.size()) +
                u')',
            s("Stoklarınızda hata yok. Kanaldan gelen stok düşüşü aynı süredeki gerçek siparişlerle "
              "örtüşmediği "
              "için depoya uygulanmadı; bu satırlar korumanın çalıştığının kaydıdır. Kanal bir sonraki temiz "
              "senkronda kendini doğrulayınca kayıt otomatik kapanır."),
            koruma, true);
    return w;
}

QWidget *ssyUyarilar(const SsyOzet &o, QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *d = dpxDikeyDuzen(w, 8);
    if (o.eslesmis < o.toplam)
        d->addWidget(ssyBant(s("Eşleşmemiş ürünler var — ") + QString::number(o.toplam - o.eslesmis) +
                                 s(" pazaryeri ürünü henüz depo ürününe bağlanmadı."),
                             DpxRenk::amber));
    if (o.kontrol > 0)
        d->addWidget(ssyBant(s("Kontrol gereken kayıtlar — ") + QString::number(o.kontrol) +
                                 s(" kayıt/hücre inceleme bekliyor."),
                             DpxRenk::kirmizi));
    // The exact opposite of the two tests above taken together, so at least one band is there for
    // any counts. It takes >= because eslesmis counts mapping keys and toplam counts listed
    // products: the first can be the larger.
    if (o.eslesmis >= o.toplam && o.kontrol <= 0)
        d->addWidget(
            ssyBant(s("Durum iyi — kritik uyarı yok, eşleşmeler sağlıklı görünüyor."), DpxRenk::mavi));
    return w;
}

QWidget *ssyRaporKarti(const SsySenkronRaporu &r, const QDateTime &zaman, const SsyDurum &durum,
                       QWidget *ust) {
    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, 10, {16, 8, 16, 14});
    auto *rozetler = new QWidget;
    auto *rd = new SarmaliDuzen(6, 6, false, rozetler);
    const auto rozet = [&](const char *etiket, qint64 n, DpxRenk ton) {
        rd->addWidget(new DpxPill(s(etiket) + s(": ") + QString::number(n), ton.acik(), ton.koyu()));
    };
    rozet("Toplam", r.toplam, DpxRenk::gri);
    rozet("Başarılı", r.basarili, DpxRenk::yesil);
    rozet("Hatalı", r.hatali, DpxRenk::kirmizi);
    rozet("Atlandı", r.atlanan, DpxRenk::amber);
    rozet("Desteklenmeyen", r.desteklenmeyen, DpxRenk::gri);
    d->addWidget(rozetler);
    if (r.satirlar.isEmpty()) {
        d->addWidget(new DpxBos(Ikon{0xf0ca}, s("Detay satırı dönmedi.")));
    } else {
        auto *tablo =
            new DpxTablo({DpxSutun::sabit(s("Kanal"), 130), DpxSutun::esnek(s("Ürün"), 2),
                          DpxSutun::sabit(s("Sonuç"), 100), DpxSutun::sabit(s("Yayınlanan Stok"), 120, true),
                          DpxSutun::esnek(s("Mesaj"), 3)},
                         820);
        tablo->setObjectName(QStringLiteral("ssyRaporTablosu"));
        QList<DpxSatir> satirlar;
        // SsySenkronRaporu::json puts failed rows first and skipped ones next, so of 200 rows cut
        // to 80 the ones left out come from the far end of that order.
        for (qsizetype i = 0; i < std::min<qsizetype>(r.satirlar.size(), 80); ++i) {
            const SsySenkronSatiri &sr = r.satirlar[i];
            // Null for an id the state does not list; the row then shows the number, such as
            // "#12", in place of a name.
            const SsyPazaryeri *p = durum.pazaryeri(sr.pazaryeriId);
            // A status other than the ones tested below stays as the server wrote it, in grey, so
            // a new word from the server is still seen.
            QString sonuc = sr.durum;
            QRgb renk = gri500;
            if (sr.durum == u"success") {
                sonuc = s("Başarılı");
                renk = yesil700;
            } else if (sr.durum == u"failed") {
                sonuc = s("Hatalı");
                renk = kirmizi600;
            } else if (sr.durum == u"skipped") {
                sonuc = s("Atlandı");
                renk = amber700;
            } else if (sr.durum.isEmpty()) {
                sonuc = s("Bilinmiyor");
            }
            satirlar.append(
                {p ? p->ad : u'#' + QString::number(sr.pazaryeriId),
                 DpxHucre::satirlar(
                     {{DpxParca::metin(sr.disUrunId)},
                      {DpxParca::metin(s("Varyant: ") +
                                           (sr.disVaryantId.isEmpty() ? s("-") : sr.disVaryantId),
                                       {.boyut = 11, .renk = QColor::fromRgba(gri500)})}}),
                 DpxHucre::metin(sonuc, {.agirlik = QFont::DemiBold, .renk = QColor::fromRgba(renk)}),
                 sayiYoksa(sr.yayinlanan),
                 DpxHucre::metin(sr.mesaj.isEmpty() ? s("-") : sr.mesaj, {.enFazlaSatir = 3})});
        }
        tablo->satirlariAyarla(std::move(satirlar));
        d->addWidget(tablo);
        if (r.satirlar.size() > 80)
            d->addWidget(ssEtiket(s("Toplam ") + QString::number(r.satirlar.size()) +
                                      s(" satırdan ilk 80 satır gösteriliyor."),
                                  12, QFont::Normal, gri500));
    }
    auto *baslik = new DpxKartBasligi(
        Ikon{0xf080}, QColor::fromRgba(mavi600), s("Son Stok Senkron Raporu"),
        zaman.isValid() ? s("Çalışma zamanı: ") + zaman.toString(s("dd.MM.yyyy HH:mm")) : QString());
    auto *kart = new DpxKart(baslik, govde, {}, ust);
    kart->setObjectName(QStringLiteral("ssyRaporKarti"));
    return kart;
}

SsyOzetKutulari::SsyOzetKutulari(QWidget *ust) : QWidget(ust) {
    // The order of the captions is the order of degerler and renkler in ayarla, which reach the
    // tiles by place. A tile added or moved needs the same change there, and the count 6 is also
    // written into the loops and the row arithmetic below.
    static const char *const kBasliklar[] = {
        "Toplam pazaryeri ürünü", "Eşleşmiş",       "Eşleşmemiş", "Stok senkron aktif",
        "Fiyat senkron aktif",    "Kontrol gereken"};
    for (const char *b : kBasliklar) {
        auto *f = new SsyKutu(QColor::fromRgba(beyaz), QColor::fromRgba(gri200), 12, this);
        f->setObjectName(QStringLiteral("ssyOzetKutusu"));
        auto *d = dpxDikeyDuzen(f, 2, {14, 10, 14, 10});
        d->addWidget(ssEtiket(s(b), 12, QFont::Medium, gri500));
        auto *n = ssEtiket(QStringLiteral("0"), 22, QFont::Bold, gri900);
        d->addWidget(n);
        kutular_.append(f);
        sayilar_.append(n);
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void SsyOzetKutulari::ayarla(const SsyOzet &o) {
    const qint64 degerler[] = {o.toplam, o.eslesmis, o.eslesmemis, o.stokSenkron, o.fiyatSenkron, o.kontrol};
    // Unmatched turns amber and kontrol red from 1 upwards; at 0 both keep the neutral colour, so
    // a colour there means something to do.
    const QRgb renkler[] = {gri900, yesil700, o.eslesmemis >= 1 ? amber600 : gri900,
                            gri900, gri900,   o.kontrol >= 1 ? kirmizi600 : gri900};
    for (int i = 0; i < 6; ++i) {
        sayilar_[i]->setText(crSayi(double(degerler[i]), 0));
        // The colour goes in through the palette's WindowText, the role a label draws its text
        // with, and so needs no style sheet.
        QPalette p = sayilar_[i]->palette();
        p.setColor(QPalette::WindowText, QColor::fromRgba(renkler[i]));
        sayilar_[i]->setPalette(p);
    }
}

// 160 is the floor; one caption that asks for more widens the minimum of all six tiles, since they
// share one width.
int SsyOzetKutulari::kutuEnAz() const {
    int en = 160;
    for (const QFrame *k : kutular_)
        en = std::max(en, k->sizeHint().width());
    return en;
}

int SsyOzetKutulari::sutunSayisi(int genislik) const {
    // n tiles of width w need n * w + (n - 1) * 10 pixels, hence n = (W + 10) / (w + 10). With w =
    // 160, 850 px gives 860 / 170 = 5 and 1010 px gives 6. The lower bound of 1 also keeps the
    // callers from dividing by zero at width 0.
    return std::clamp((genislik + 10) / (kutuEnAz() + 10), 1, 6);
}

int SsyOzetKutulari::heightForWidth(int genislik) const {
    const int n = sutunSayisi(genislik);
    // Division rounded up: with 4 columns (6 + 3) / 4 = 2 rows, with 6 columns 11 / 6 = 1.
    const int satir = (6 + n - 1) / n;
    const int h = kutular_[0]->sizeHint().height();
    return satir * h + (satir - 1) * 10;
}

QSize SsyOzetKutulari::sizeHint() const {
    // The width at which all six tiles stand in one row: 6 * 160 + 50 = 1010 at the least.
    const int genislik = 6 * kutuEnAz() + 5 * 10;
    return {genislik, heightForWidth(genislik)};
}

void SsyOzetKutulari::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    yerlestir(olay->size().width());
}

void SsyOzetKutulari::yerlestir(int genislik) {
    const int n = sutunSayisi(genislik);
    // What the division leaves over stays free at the right edge: 520 px holds 3 columns of 500 /
    // 3 = 166 px, which take 518.
    const int w = (genislik - (n - 1) * 10) / n;
    const int h = kutular_[0]->sizeHint().height();
    // i % n is the column and i / n the row: with 4 columns tile 5 stands in column 1 of row 1,
    // counted from 0.
    for (int i = 0; i < 6; ++i)
        kutular_[i]->setGeometry((i % n) * (w + 10), (i / n) * (h + 10), w, h);
    const int yeni = heightForWidth(genislik);
    // Set on a change alone: a new minimum height makes the layout above work again, and that can
    // come back here as another resize.
    if (minimumHeight() != yeni)
        setMinimumHeight(yeni);
}

} // namespace tarvix
