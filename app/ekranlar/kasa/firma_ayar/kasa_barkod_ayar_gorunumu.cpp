/*
 * Edits the barcode-label settings and draws a sample label beside them. ayar_ is the one copy of
 * the values: each field, checkbox and selector writes its change into it and refreshes the
 * preview, degerler sends it, and doldur replaces it and resets the widgets from it. onizlenen_
 * names the style that is drawn. Logo uploads and removals take their own path through logoIsle,
 * which lets one run at a time and changes only the logo path, so unsaved edits stay in place.
 */
#include "app/ekranlar/kasa/firma_ayar/kasa_barkod_ayar_gorunumu.h"

#include "app/core/tema.h"
#include "app/ekranlar/kasa/firma_ayar/kasa_ayar_parcalari.h"
#include "app/ekranlar/kasa/firma_ayar/kasa_firma_ayar_servisi.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_gorsel_alani.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_ikili.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tarvix {

namespace {

constexpr Ikon kResim{0xF03E, IkonStili::Cizgi};
constexpr qreal kMm = 4.6;
// Turns the label's font setting into preview pixels: a setting of 8 gives 10.4, which harf rounds
// to a 10 pixel font.
constexpr qreal kYaziCarpani = 1.3;
constexpr qreal kEnFazlaGenislik = 300; // the preview panel's room

const QString kWeb = QStringLiteral("kasa_barkod_web_sitesi");
const QString kWebYazi = QStringLiteral("kasa_barkod_web_font_boyut");
const QString kLogoGenislik = QStringLiteral("kasa_barkod_logo_genislik");

// One label of one style, drawn at 4.6 px per mm and scaled down to the panel when wider.
class EtiketKutusu : public QWidget {
public:
    explicit EtiketKutusu(QWidget *ust) : QWidget(ust) {
        setObjectName(QStringLiteral("ks-barkod-onizleme"));
    }

    // Sizes the widget to the scaled label. A 58 mm width is 266.8 px and stays at scale 1; 120 mm
    // is 552 px and is drawn at 300/552, about 0.54. Small labels are not enlarged. The width is
    // at least 20 mm after ayardan, so the division never meets zero.
    void ayarla(const KasaBarkodAyari &ayar, const QString &stil) {
        ayar_ = ayar;
        stil_ = stil;
        olcu_ = KasaEtiketOlcusu::ayardan(ayar, stil);
        const qreal w = olcu_.genislikMm * kMm;
        const qreal h = olcu_.yukseklikMm * kMm;
        olcek_ = std::min<qreal>(1.0, kEnFazlaGenislik / w);
        // Rounded up, so a fraction of a pixel at the right or bottom edge is not cut off.
        setFixedSize(int(std::ceil(w * olcek_)), int(std::ceil(h * olcek_)));
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // From here on all coordinates are unscaled label pixels, which is why w and h are worked
        // out again without olcek_.
        p.scale(olcek_, olcek_);
        const qreal w = olcu_.genislikMm * kMm;
        const qreal h = olcu_.yukseklikMm * kMm;
        const QRectF kutu(0, 0, w, h);
        p.fillRect(kutu, QColor(Tema::Palet::beyaz));
        p.setPen(QColor(Tema::Palet::gri400));
        // Moved in by half a pixel, so the one pixel outline lies inside the box instead of
        // straddling its edge.
        p.drawRect(kutu.adjusted(0.5, 0.5, -0.5, -0.5));
        // Rows that do not fit the label are cut at its edge.
        p.setClipRect(kutu);

        const qreal yazi = olcu_.yazi * kYaziCarpani;
        const bool logolu = stil_ == u"logolu" || stil_ == u"logoweb";
        const bool fiyatli = stil_ == u"fiyatli";
        // Empty for the other styles and for a blank address; in both cases the web row is neither
        // measured nor drawn.
        const QString web = stil_ == u"logoweb" ? ayar_.alan(kWeb).trimmed() : QString();
        const qreal logoH = 8 * kMm;
        const qreal barkodH = olcu_.barkodMm * kMm;
        const auto yukseklik = [](qreal boyut, bool kalin = false) {
            return QFontMetricsF(harf(boyut, kalin)).height();
        };
        // Adds up the height of the rows before drawing, to centre them. It has to count the same
        // rows, font sizes and 2 px gaps as the drawing below; a row added in one place only would
        // push the content off centre.
        qreal toplam = yukseklik(yazi) + 2 + barkodH + 2 + yukseklik(yazi * 0.9);
        if (logolu)
            toplam += logoH + 2;
        if (fiyatli)
            toplam += yukseklik(yazi * 1.2, true);
        if (!web.isEmpty())
            toplam += yukseklik(yazi * 0.9);
        // Negative when the rows are taller than the label; they then run over equally at top and
        // bottom.
        qreal y = (h - toplam) / 2;

        // Draws one centred line at y and moves y below it, so the order of the calls is the order
        // on the label. Text wider than the label less 4 px on each side ends in an ellipsis.
        const auto satir = [&](const QString &metin, qreal boyut, bool kalin = false) {
            p.setFont(harf(boyut, kalin));
            p.setPen(QColor(Tema::Palet::gri900));
            const qreal sh = yukseklik(boyut, kalin);
            const QString kisa = QFontMetricsF(p.font()).elidedText(metin, Qt::ElideRight, w - 8);
            p.drawText(QRectF(4, y, w - 8, sh), Qt::AlignHCenter | Qt::AlignVCenter, kisa);
            y += sh;
        };
        if (logolu) {
            // A dashed box stands for the logo, 36.8 px high and 58.88 px wide on every label;
            // neither the uploaded picture nor the logo width setting enters here. Left and right
            // keep 6 px from the edge, and any other position is centred.
            const qreal lw = logoH * 1.6;
            const qreal x = ayar_.konum == u"left" ? 6 : ayar_.konum == u"right" ? w - lw - 6 : (w - lw) / 2;
            p.setPen(QPen(QColor(Tema::Palet::gri300), 1, Qt::DashLine));
            p.drawRect(QRectF(x, y, lw, logoH));
            ikonCiz(p, QRectF(x, y, lw, logoH), kResim, logoH * 0.6, QColor(Tema::Palet::gri400));
            y += logoH + 2;
        }
        satir(QStringLiteral("Örnek Ürün"), yazi);
        y += 2;
        // 28 bars, alternately 2 and 1.2 wide, 1.2 apart.
        qreal bw = 0;
        // Sums the same widths the next loop draws, with no gap after the last bar: 28 + 16.8 +
        // 32.4 = 77.2 px, which fits even the narrowest label, 20 mm or 92 px. The pattern is a
        // fixed sample and does not encode the digits below it.
        for (int i = 0; i < 28; ++i)
            bw += (i % 2 == 0 ? 2.0 : 1.2) + (i < 27 ? 1.2 : 0);
        qreal x = (w - bw) / 2;
        for (int i = 0; i < 28; ++i) {
            const qreal cubuk = i % 2 == 0 ? 2.0 : 1.2;
            p.fillRect(QRectF(x, y, cubuk, barkodH), QColor(Tema::Palet::siyah));
            x += cubuk + 1.2;
        }
        y += barkodH + 2;
        satir(QStringLiteral("2000000000000"), yazi * 0.9);
        if (fiyatli)
            satir(QStringLiteral("₺100,00"), yazi * 1.2, true);
        if (!web.isEmpty())
            satir(web, yazi * 0.9);
    }

private:
    static QFont harf(qreal piksel, bool kalin) {
        QFont f;
        // QFont takes only pixel sizes above zero, hence the floor of 1.
        f.setPixelSize(std::max(1, int(std::lround(piksel))));
        f.setBold(kalin);
        return f;
    }

    KasaBarkodAyari ayar_;
    QString stil_ = QStringLiteral("standart");
    KasaEtiketOlcusu olcu_;
    qreal olcek_ = 1;
};

} // namespace

KasaBarkodAyarGorunumu::KasaBarkodAyarGorunumu(Kapsayici &kapsayici, QWidget *ust)
    : KasaAyarDurumu(kapsayici, QStringLiteral("barkod"), QStringLiteral("/kasa-satis/ayarlar/barkod"), ust) {
    // Has to come first: the two calls after it use the logo widgets, the title and the label box
    // that baslat builds. They show the state of a still empty ayar_ where no answer has arrived
    // yet.
    baslat();
    logoDurumunuGoster();
    onizlemeyiGuncelle();
}

KasaBarkodAyarGorunumu::~KasaBarkodAyarGorunumu() = default;

QWidget *KasaBarkodAyarGorunumu::formKur() {
    auto *form = new QWidget;
    QVBoxLayout *dizi = ksAyarFormDizisi(form);
    // Makes a field and records it in girdiler_ under its settings key. doldur fills fields from
    // that map alone, so one made any other way would not show loaded values.
    const auto girdi = [this](const QString &anahtar, const QString &stil, bool sayisal,
                              const QString &nesneAdi) {
        // anahtar and stil are captured by value, because the callback outlives this call and the
        // loop below.
        auto *g = ksAyarGirdisi(nesneAdi, sayisal,
                                [this, anahtar, stil](const QString &m) { alanDegisti(anahtar, stil, m); });
        girdiler_.insert(anahtar, g);
        return g;
    };
    for (const QString &stil : KasaBarkodAyari::kStiller) {
        QVBoxLayout *bolum = ksAyarBolumu(dizi, KasaBarkodAyari::stilEtiketi(stil));
        // Switching a style on or off also brings it into the preview, so the label on show is the
        // one last touched.
        auto *aktif = new DpxOnayKutusu(false, QStringLiteral("Bu stili kullan"), {}, [this, stil](bool b) {
            ayar_.aktif.insert(stil, b);
            onizlenen_ = stil;
            onizlemeyiGuncelle();
        });
        aktif->setObjectName(QStringLiteral("ks-barkod-aktif-") + stil);
        aktifler_.insert(stil, aktif);
        bolum->addWidget(aktif);
        const auto alan = [&](const QString &olcu) {
            const QString anahtar = KasaBarkodAyari::olcuAnahtari(stil, olcu);
            return new DpxAlan(KasaBarkodAyari::olcuEtiketi(olcu), false,
                               girdi(anahtar, stil, true, QStringLiteral("ks-barkod-%1-%2").arg(stil, olcu)));
        };
        bolum->addWidget(new DpxIkili(alan(QStringLiteral("genislik")), alan(QStringLiteral("yukseklik"))));
        bolum->addWidget(new DpxIkili(alan(QStringLiteral("barkod_h")), alan(QStringLiteral("font_boyut"))));
        // The web fields belong to this section but pass an empty style, so typing in them changes
        // the value without switching the preview to another style.
        if (stil == u"logoweb")
            bolum->addWidget(new DpxIkili(
                new DpxAlan(QStringLiteral("Web sitesi"), false,
                            girdi(kWeb, {}, false, QStringLiteral("ks-barkod-web"))),
                new DpxAlan(QStringLiteral("Web yazı boyutu"), false, girdi(kWebYazi, {}, true, {}))));
    }

    QVBoxLayout *logo = ksAyarBolumu(dizi, QStringLiteral("Logo"));
    konum_ = new DpxSecici<QString>(QStringLiteral("center"),
                                    {{QStringLiteral("left"), QStringLiteral("Sol")},
                                     {QStringLiteral("center"), QStringLiteral("Orta")},
                                     {QStringLiteral("right"), QStringLiteral("Sağ")}},
                                    [this](const QString &k) {
                                        ayar_.konum = k;
                                        onizlemeyiGuncelle();
                                    });
    logo->addWidget(new DpxIkili(
        new DpxAlan(QStringLiteral("Logo konumu"), false, konum_),
        new DpxAlan(QStringLiteral("Logo genişliği (mm)"), false, girdi(kLogoGenislik, {}, true, {}))));
    logoAlani_ = new DpxGorselAlani({.gorseller = {},
                                     .degisti =
                                         [this](const YuklenecekGorseller &g) {
                                             logoAlani_->gorselleriAyarla({});
                                             if (!g.isEmpty())
                                                 logoYukle(g.constLast());
                                         },
                                     .enFazla = 1});
    logo->addWidget(logoAlani_);
    const KsLogoDurumu logoDurumu = ksLogoDurumuEkle(logo, [this] { logoKaldir(); });
    logoDurumu_ = logoDurumu.durum;
    logoKaldir_ = logoDurumu.kaldir;
    logoKaldir_->setObjectName(QStringLiteral("ks-barkod-logo-kaldir"));
    logo->addWidget(
        ksAyarYazisi(QStringLiteral("PNG, JPG ya da WEBP, en fazla 2 MB. Seçilen logo hemen kaydedilir."), 12,
                     Tema::Palet::gri500));
    dizi->addStretch();
    return form;
}

// Runs after formKur; until then onizlemeBasligi_ and etiket_ are null and onizlemeyiGuncelle must
// not be called.
QWidget *KasaBarkodAyarGorunumu::onizlemeKur() {
    auto *panel = new QWidget;
    onizlemeBasligi_ = ksAyarYazisi({}, 15, Tema::Palet::gri900, true);
    QVBoxLayout *dizi = ksAyarOnizlemeDizisi(
        panel, onizlemeBasligi_, QStringLiteral("Yaklaşık görünüm; ölçek ekrana göre küçültülür."));
    etiket_ = new EtiketKutusu(panel);
    dizi->addWidget(etiket_, 0, Qt::AlignHCenter);
    dizi->addStretch();
    return panel;
}

void KasaBarkodAyarGorunumu::alanDegisti(const QString &anahtar, const QString &stil, const QString &metin) {
    // Kept exactly as typed, even if it is no number: the preview falls back to usable sizes, and
    // the text is trimmed only when saved.
    ayar_.alanlar.insert(anahtar, metin);
    if (!stil.isEmpty())
        onizlenen_ = stil;
    onizlemeyiGuncelle();
}

void KasaBarkodAyarGorunumu::doldur(const Json &ayarlar) {
    // Replaced as a whole before any widget is set, as each widget below takes its value from it;
    // edits not yet saved are lost. It runs after a load and after a successful save.
    ayar_ = KasaBarkodAyari::json(ayarlar);
    for (auto it = girdiler_.cbegin(); it != girdiler_.cend(); ++it)
        it.value()->setMetin(ayar_.alan(it.key()));
    for (auto it = aktifler_.cbegin(); it != aktifler_.cend(); ++it)
        it.value()->setDeger(ayar_.aktif.value(it.key()));
    konum_->setDeger(ayar_.konum);
    logoDurumunuGoster();
    onizlemeyiGuncelle();
}

Json KasaBarkodAyarGorunumu::degerler() const {
    return ayar_.toJson();
}

void KasaBarkodAyarGorunumu::onizlemeyiGuncelle() {
    onizlemeBasligi_->setText(QStringLiteral("Önizleme: ") + KasaBarkodAyari::stilEtiketi(onizlenen_));
    // The cast holds because onizlemeKur is the only place that sets etiket_; the header knows it
    // as a plain QWidget since the class is local to this source.
    static_cast<EtiketKutusu *>(etiket_)->ayarla(ayar_, onizlenen_);
}

void KasaBarkodAyarGorunumu::logoDurumunuGoster() {
    logoAlani_->devreDisiAyarla(logoIsleniyor_);
    if (logoIsleniyor_)
        logoDurumu_->setText(QStringLiteral("İşleniyor…"));
    else if (!ayar_.logoYolu.isEmpty())
        logoDurumu_->setText(QStringLiteral("Logo: ") + ayar_.logoYolu.section(QLatin1Char('/'), -1));
    else
        logoDurumu_->setText(QStringLiteral("Logo yüklenmedi"));
    // Offered only when there is a logo to remove and no logo operation is running.
    logoKaldir_->setVisible(!logoIsleniyor_ && !ayar_.logoYolu.isEmpty());
}

QCoro::Task<> KasaBarkodAyarGorunumu::logoYukle(YuklenecekGorsel gorsel) {
    // The lambda keeps its own copy of the picture, so name and content stay valid while the
    // upload is under way.
    const LogoIslemi islem = [gorsel](KasaFirmaAyarServisi &servis) {
        return servis.logoYukle(gorsel.ad, gorsel.icerik);
    };
    co_await logoIsle(islem, QStringLiteral("Logo yüklenemedi"));
}

QCoro::Task<> KasaBarkodAyarGorunumu::logoKaldir() {
    const LogoIslemi islem = [](KasaFirmaAyarServisi &servis) {
        return servis.logoSil();
    };
    co_await logoIsle(islem, QStringLiteral("Logo kaldırılamadı"));
}

// Takes both arguments by value, so the coroutine owns them across its waits; a reference could
// outlive what it points to.
QCoro::Task<> KasaBarkodAyarGorunumu::logoIsle(LogoIslemi islem, QString hataBasligi) {
    if (logoIsleniyor_)
        co_return;
    // Set before the first wait, so a call that comes during the operation returns at the check
    // above, without a notice or a signal.
    logoIsleniyor_ = true;
    logoDurumunuGoster();
    QPointer<KasaBarkodAyarGorunumu> ben(this);
    KasaFirmaAyarServisi servis(istemci());
    QCoro::Task<KasaFirmaAyarServisi::LogoSonucu> gorev = islem(servis);
    const KasaFirmaAyarServisi::LogoSonucu sonuc = co_await gorev;
    if (!ben)
        co_return;
    // Cleared before the failure notice is awaited, so the logo controls are usable again while it
    // is still open.
    logoIsleniyor_ = false;
    // A removal answers with no path: the logo is gone then.
    if (sonuc.tamam)
        ayar_.logoYolu = sonuc.yol;
    logoDurumunuGoster();
    if (!sonuc.tamam) {
        QCoro::Task<> uyari = dpxHata(this, std::move(hataBasligi), sonuc.hata);
        co_await uyari;
    }
    // Checked again, as the notice may have outlasted the view. The signal follows success and
    // failure alike.
    if (ben)
        Q_EMIT logoIslemiBitti();
}

} // namespace tarvix
