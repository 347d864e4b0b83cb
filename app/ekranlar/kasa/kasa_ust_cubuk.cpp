/*
 * Paints the sale screen's top bar and keeps its buttons in step with the state handed to ayarla.
 * That state is compared with the stored one: a change in which buttons exist, or in the theme or
 * full-screen button's look, rebuilds the row through kur, while a new title or held count is
 * applied in place. Buttons are found again by object name, which serves as their key. The label
 * width is decided apart from the state, by genislikUygula, after each rebuild and whenever a
 * resize crosses kGenisEsik.
 */
#include "app/ekranlar/kasa/kasa_ust_cubuk.h"

#include "app/ekranlar/kasa/ks_palet.h"
#include "app/ekranlar/kasa/ks_ust_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QResizeEvent>

namespace tarvix {

namespace {

// The title: one line, cut with an ellipsis, in the bar's title colour.
class Baslik final : public QWidget {
public:
    explicit Baslik(QWidget *ust) : QWidget(ust) {
        setObjectName(QStringLiteral("kasa-ust-baslik"));
        // The width hint is ignored, so a long title can't push the buttons out or widen the
        // window; it takes what is left and is cut when painted.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        QFont yazi = font();
        yazi.setPixelSize(16);
        yazi.setWeight(QFont::DemiBold);
        setFont(yazi);
    }
    void metinAyarla(const QString &metin) {
        if (metin_ == metin)
            return;
        metin_ = metin;
        // The tooltip carries the full text, since the painted one may be cut.
        setToolTip(metin);
        update();
    }
    const QString &metin() const { return metin_; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        const KsPalet &p = KsPalet::of(this);
        const qreal simge = 22;
        ikonCiz(ressam, QRectF(0, 0, simge + 4, height()), Ikon{0xF788}, simge, QColor::fromRgba(p.marka));
        ressam.setFont(font());
        ressam.setPen(QColor::fromRgba(p.ustCubukMetin));
        // The text starts 36 px in (22 + 14), which leaves 10 px after the 26 px wide icon box.
        const QRect alan = rect().adjusted(int(simge) + 14, 0, 0, 0);
        ressam.drawText(alan, Qt::AlignVCenter | Qt::AlignLeft,
                        fontMetrics().elidedText(metin_, Qt::ElideRight, alan.width()));
    }

private:
    QString metin_;
};

} // namespace

KasaUstCubuk::KasaUstCubuk(KasaUstCubukEylemleri eylemler, QWidget *ust)
    : QWidget(ust), eylemler_(std::move(eylemler)) {
    setObjectName(QStringLiteral("kasa-ust-cubuk"));
    setFixedHeight(kYukseklik);
    auto *dizi = dpxYatayDuzen(this, 4, {16, 0, 10, 1});
    baslik_ = new Baslik(this);
    // Stretch 1 gives the title the spare width, which keeps the buttons added later by kur at the
    // far end.
    dizi->addWidget(baslik_, 1);
}

void KasaUstCubuk::ayarla(const KasaUstCubukDurumu &durum) {
    // Without kuruldu_, a first state equal to the default one would return here and the bar would
    // stay without buttons.
    if (kuruldu_ && durum == durum_)
        return;
    // These four fields decide which buttons are made and with what icon and label. The title and
    // the held count are left out: going from 2 to 3 held baskets changes just the badge.
    const bool yenidenKur = !kuruldu_ || durum.satabilir != durum_.satabilir || durum.koyu != durum_.koyu ||
                            durum.tamEkranda != durum_.tamEkranda || durum.cikisVar != durum_.cikisVar;
    // Stored before kur, which reads durum_ and not the argument.
    durum_ = durum;
    // The cast holds because the constructor sets baslik_ to a Baslik; the header knows it as a
    // plain QWidget.
    static_cast<Baslik *>(baslik_)->metinAyarla(durum.baslik);
    if (yenidenKur)
        kur();
    else if (KsUstDugme *b = dugme(QStringLiteral("kasa-ust-bekleyen")))
        b->rozetAyarla(durum.bekleyen);
    kuruldu_ = true;
}

KsUstDugme *KasaUstCubuk::dugme(const QString &anahtar) const {
    for (KsUstDugme *d : dugmeler_)
        if (d->objectName() == anahtar)
            return d;
    return nullptr;
}

void KasaUstCubuk::kur() {
    // Deleting a widget also takes it out of its layout, so the title alone stays there. The list
    // is cleared at once because dugme and genislikUygula walk it.
    qDeleteAll(dugmeler_);
    dugmeler_.clear();
    auto *dizi = static_cast<QHBoxLayout *>(layout());
    // Adds one button after those already in the row, so the order of the calls below is the order
    // on screen. The key becomes the object name that dugme and genislikUygula compare.
    const auto ekle = [&](const char *anahtar, Ikon simge, const QString &etiket, const QString &kisayol,
                          const std::function<void()> &eylem, int rozet = 0) {
        auto *d = new KsUstDugme(KsUstDugme::Ayar{.simge = simge,
                                                  .etiket = etiket,
                                                  .kisayol = kisayol,
                                                  .eylem = eylem,
                                                  .genis = false,
                                                  .rozet = rozet},
                                 this);
        d->setObjectName(QString::fromLatin1(anahtar));
        dizi->addWidget(d);
        dugmeler_.append(d);
    };
    if (durum_.satabilir) {
        ekle("kasa-ust-iade", Ikon{0xF0E2}, QStringLiteral("İade"), {}, eylemler_.iade);
        ekle("kasa-ust-gecmis", Ikon{0xF1DA}, QStringLiteral("Fiş geçmişi"), {}, eylemler_.gecmis);
        ekle("kasa-ust-bekleyen", Ikon{0xF04C}, QStringLiteral("Bekleyenler"), QStringLiteral("F8"),
             eylemler_.bekleyenler, durum_.bekleyen);
        ekle("kasa-ust-gunsonu", Ikon{0xF274}, QStringLiteral("Gün sonu"), {}, eylemler_.gunSonu);
    }
    if (durum_.koyu)
        ekle("kasa-ust-tema", Ikon{0xF185}, QStringLiteral("Açık tema"), {}, eylemler_.tema);
    else
        ekle("kasa-ust-tema", Ikon{0xF186}, QStringLiteral("Koyu tema"), {}, eylemler_.tema);
    ekle("kasa-ust-ayarlar", Ikon{0xF013}, QStringLiteral("Ayarlar"), {}, eylemler_.ayarlar);
    ekle("kasa-ust-kilit", Ikon{0xF023}, QStringLiteral("Kilitle"), QStringLiteral("Ctrl+L"),
         eylemler_.kilitle);
    if (durum_.tamEkranda)
        ekle("kasa-ust-tamekran", Ikon{0xF066}, QStringLiteral("Tam ekrandan çık"), QStringLiteral("F11"),
             eylemler_.tamEkran);
    else
        ekle("kasa-ust-tamekran", Ikon{0xF065}, QStringLiteral("Tam ekran"), QStringLiteral("F11"),
             eylemler_.tamEkran);
    if (durum_.cikisVar)
        ekle("kasa-ust-cikis", Ikon{0xF2F5}, QStringLiteral("Oturumu kapat"), {}, eylemler_.cikis);
    // New buttons start narrow, and resizeEvent acts just on a crossing, so a rebuild on an
    // already wide bar has to apply the labels itself.
    genislikUygula();
}

void KasaUstCubuk::genislikUygula() {
    genis_ = width() >= kGenisEsik;
    for (KsUstDugme *d : dugmeler_)
        d->genisAyarla(genis_ && d->objectName() != u"kasa-ust-tema");
}

void KasaUstCubuk::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    // Works only when the threshold is crossed: 1279 to 1280 switches the labels on, 1300 to 1400
    // touches no button.
    if ((width() >= kGenisEsik) != genis_)
        genislikUygula();
}

void KasaUstCubuk::paintEvent(QPaintEvent *) {
    const KsPalet &p = KsPalet::of(this);
    QPainter ressam(this);
    ressam.fillRect(rect(), QColor::fromRgba(p.ustCubuk));
    // The border is the bar's last pixel row, painted over the background just filled.
    ressam.fillRect(QRect(0, height() - 1, width(), 1), QColor::fromRgba(p.ustCubukKenar));
}

} // namespace tarvix
