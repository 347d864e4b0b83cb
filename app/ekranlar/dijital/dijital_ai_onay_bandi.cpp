/*
 * Shows the AI posts that wait for approval as a band with their count, a warning, a row of small
 * picture tiles and buttons that decide on all of them together. kur builds the whole band from
 * ogeler_ and runs again for a new list, while dugmeleriCiz replaces just the buttons when the
 * permission or the busy flag changes. A click on a decision goes through karar, which hands
 * copies of the ids and labels to dijitalAiKarar and emits kararBitti with its answer. The
 * callbacks hold the band by QPointer, as it may be deleted while a decision runs.
 */
#include "app/ekranlar/dijital/dijital_ai_onay_bandi.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/dj_ai_onay.h"
#include "app/ekranlar/dijital/dj_gorsel.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/gonderi/dj_stil.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

// One waiting post: its picture (the cover, else a first medium that is no video), the day and
// month strip, a red border when it cannot be approved.
class OnayKaresi : public QWidget {
public:
    // Prepares the texts and asks for the picture once. Without an address resim_ stays null, and
    // paintEvent draws the icon in its place.
    OnayKaresi(Kapsayici &oturum, const DjTakvimOgesi &o, bool gecmis, bool gorselsiz,
               std::function<void()> tik)
        : gecmis_(gecmis), gorselsiz_(gorselsiz), tik_(std::move(tik)) {
        setObjectName(QStringLiteral("aiOnayKaresi"));
        setProperty("gonderiId", o.id);
        setFixedSize(DijitalAiOnayBandi::kKare, DijitalAiOnayBandi::kKare);
        setCursor(Qt::PointingHandCursor);
        const QString z = o.planlananZaman;
        // The date is cut out by position, so the text must begin with year-month-day:
        // "2025-03-07" gives "07.03". Anything shorter than 10 characters gives a dash.
        gun_ = z.size() < 10 ? QStringLiteral("—") : z.mid(8, 2) + u'.' + z.mid(5, 2);
        QString ipucu = djAiOgeEtiketi(o);
        if (gecmis)
            ipucu += QStringLiteral("\nSaati geçmiş");
        if (gorselsiz)
            ipucu += QStringLiteral("\nGörsel yok");
        setToolTip(ipucu);
        QString adres = o.kapak;
        if (adres.isEmpty() && !o.medya.isEmpty() && o.medya.first().type != u"video")
            adres = o.medya.first().url;
        setProperty("resimAdresi", adres);
        if (adres.isEmpty())
            return;
        // The picture is scaled before it is kept, so that its shorter side is 100 px: 400 × 200
        // becomes 200 × 100. The final fit is left to paintEvent.
        djResmiGetir(oturum, adres, this, &resim_, [](const QImage &r) {
            return r.scaled(QSize(100, 100), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        });
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The pen is centred on the path, so the 2 px red border reaches 1 px outside it; the
        // inset of 1 px keeps that half inside the widget.
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        QPainterPath yol;
        yol.addRoundedRect(r, 8, 8);
        p.fillPath(yol, QColor::fromRgba(Tema::Palet::gri100));
        // The clip rounds off the picture and the day strip. It has to be lifted again before the
        // border is drawn, or the border's outer half would be cut off.
        p.save();
        p.setClipPath(yol);
        if (!resim_.isNull()) {
            QSizeF b = resim_.size();
            // Fills the square and cuts off what is left over, evenly on both sides: in a square
            // of side s, a picture twice as wide as high is drawn 2s wide and loses s/2 left and
            // right.
            b.scale(r.size(), Qt::KeepAspectRatioByExpanding);
            p.drawImage(QRectF(r.center().x() - b.width() / 2, r.center().y() - b.height() / 2, b.width(),
                               b.height()),
                        resim_);
        } else {
            p.setPen(QColor::fromRgba(Tema::Palet::gri400));
            p.setFont(ikonYaziTipi(IkonStili::Dolu, 14));
            // Taking 12 px off the bottom of the rectangle moves the centred icon up by 6 px, away
            // from the day strip.
            p.drawText(r.adjusted(0, 0, 0, -12), Qt::AlignCenter, QString(QChar(0xf03e)));
        }
        const QRectF serit(r.left(), r.bottom() - 14, r.width(), 14);
        p.fillRect(serit, QColor::fromRgba(Tema::saydam(Tema::Palet::siyah, 0x88)));
        p.setPen(QColor::fromRgba(Tema::Palet::beyaz));
        p.setFont(dpxYazi(9, QFont::DemiBold));
        p.drawText(serit, Qt::AlignCenter, gun_);
        p.restore();
        const bool kirmizi = gecmis_ || gorselsiz_;
        p.setPen(
            QPen(QColor::fromRgba(kirmizi ? Tema::Palet::kirmizi500 : Tema::Palet::gri200), kirmizi ? 2 : 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(yol);
    }
    void mouseReleaseEvent(QMouseEvent *o) override {
        // The click counts on release and only inside the tile, so dragging off it before letting
        // go cancels it.
        if (o->button() == Qt::LeftButton && rect().contains(o->position().toPoint()) && tik_)
            tik_();
    }

private:
    bool gecmis_, gorselsiz_;
    std::function<void()> tik_;
    QString gun_;
    QImage resim_;
};

} // namespace

DijitalAiOnayBandi::DijitalAiOnayBandi(Kapsayici &oturum, QList<DjTakvimOgesi> ogeler,
                                       std::function<void()> yalnizBunlar, QWidget *ust, Saat saat)
    : QWidget(ust), oturum_(oturum), ogeler_(std::move(ogeler)), yalnizBunlar_(std::move(yalnizBunlar)),
      saat_(saat ? std::move(saat) : Saat([] { return QDateTime::currentDateTime(); })) {
    setObjectName(QStringLiteral("aiOnayBandi"));
    // The permission is watched before kur runs, because kur ends in dugmeleriCiz, which reads
    // yetki_. A later change redraws the buttons and leaves the tiles and their loaded pictures
    // alone.
    yetki_ = dijitalYetkiProvider(oturum_).izle(0);
    connect(&yetki_.sinyal(), &SaglayiciSinyali::degisti, this, &DijitalAiOnayBandi::dugmeleriCiz);
    kur();
}

DijitalAiOnayBandi::~DijitalAiOnayBandi() = default;

// Replaces the list and the filter action together and rebuilds the band; an empty function leaves
// the filter button out. mesgul_ is kept, so a new list that arrives during a decision doesn't
// enable the buttons.
void DijitalAiOnayBandi::ogeleriAyarla(QList<DjTakvimOgesi> ogeler, std::function<void()> yalnizBunlar) {
    ogeler_ = std::move(ogeler);
    yalnizBunlar_ = std::move(yalnizBunlar);
    kur();
}

QString DijitalAiOnayBandi::baslik() const {
    return baslik_ ? baslik_->text() : QString();
}

QString DijitalAiOnayBandi::uyari() const {
    // isHidden reports just the label's own hidden state, so the warning can be read even while
    // the band itself is not on screen.
    return uyari_ && !uyari_->isHidden() ? uyari_->text() : QString();
}

QList<QWidget *> DijitalAiOnayBandi::kareler() const {
    QList<QWidget *> l;
    if (kareKutusu_)
        for (QWidget *w : kareKutusu_->findChildren<QWidget *>(QStringLiteral("aiOnayKaresi")))
            l << w;
    return l;
}

void DijitalAiOnayBandi::kur() {
    // A widget takes a new layout only after the old one is gone, so the old layout is emptied and
    // deleted first. Deleting the frame in it also deletes the labels, tiles and buttons inside.
    if (QLayout *eski = layout()) {
        while (QLayoutItem *o = eski->takeAt(0)) {
            delete o->widget();
            delete o;
        }
        delete eski;
    }
    // These pointed into the deleted frame. They are cleared before the early return below,
    // because baslik, uyari, kareler and dugmeleriCiz test them for null on an empty band too.
    baslik_ = uyari_ = nullptr;
    kareKutusu_ = nullptr;
    onayla_ = reddet_ = yalniz_ = nullptr;
    dugmeDuzeni_ = nullptr;
    gecmis_ = gorselsiz_ = 0;
    // An empty list takes no space at all.
    setVisible(!ogeler_.isEmpty());
    if (ogeler_.isEmpty())
        return;
    // The clock is read once, so that the counts in the warning and the red borders of the tiles
    // are judged at the same moment.
    const QDateTime simdi = saat_();
    QList<std::pair<bool, bool>> haller;
    haller.reserve(ogeler_.size());
    for (const DjTakvimOgesi &o : ogeler_) {
        // Each true adds 1, and a post can count in both: one post past its time and another both
        // past its time and without a picture give gecmis_ 2 and gorselsiz_ 1. haller keeps the
        // order of ogeler_, as the tiles below look it up by the same index.
        const bool g = djAiSaatiGecmis(o, simdi), y = djAiGorselsiz(o);
        gecmis_ += g;
        gorselsiz_ += y;
        haller << std::pair{g, y};
    }
    auto *dis = dpxDikeyDuzen(this);
    auto *cerceve = new QFrame;
    cerceve->setObjectName(QStringLiteral("aiOnayCercevesi"));
    cerceve->setStyleSheet(
        djStil(QStringLiteral("#aiOnayCercevesi{background:{mor50};border:1px solid {mor300};"
                              "border-radius:12px;}")));
    dis->addWidget(cerceve);
    duzen_ = dpxDikeyDuzen(cerceve, 8, {14, 12, 14, 12});
    auto *ust = dpxYatayDuzen(nullptr, 10);
    ust->addWidget(new IkonEtiketi(Ikon{0xf0d0}, 18, QColor::fromRgba(Tema::Palet::mor600)), 0, Qt::AlignTop);
    auto *metinler = dpxDikeyDuzen(nullptr, 2);
    baslik_ = new QLabel(QStringLiteral("%1 AI içeriği onayınızı bekliyor").arg(ogeler_.size()));
    baslik_->setObjectName(QStringLiteral("aiOnayBasligi"));
    baslik_->setTextFormat(Qt::PlainText);
    baslik_->setStyleSheet(djStil(QStringLiteral("font-weight:800;font-size:14px;color:{mor700};")));
    metinler->addWidget(baslik_);
    auto *alt = new QLabel(
        QStringLiteral("Onaylanan içerikler planlanan saatlerde gerçek hesaplarda otomatik yayınlanır."));
    alt->setWordWrap(true);
    alt->setStyleSheet(djStil(QStringLiteral("color:{gri600};font-size:12px;")));
    metinler->addWidget(alt);
    uyari_ = new QLabel(djAiUyariMetni(gecmis_, gorselsiz_));
    uyari_->setObjectName(QStringLiteral("aiOnayUyarisi"));
    uyari_->setTextFormat(Qt::PlainText);
    uyari_->setWordWrap(true);
    uyari_->setStyleSheet(djStil(QStringLiteral("color:{kirmizi600};font-size:12px;font-weight:600;")));
    uyari_->setVisible(gecmis_ > 0 || gorselsiz_ > 0);
    metinler->addWidget(uyari_);
    ust->addLayout(metinler, 1);
    dugmeDuzeni_ = dpxYatayDuzen(nullptr, 8);
    ust->addLayout(dugmeDuzeni_);
    duzen_->addLayout(ust);

    auto *kay = dpxKaydirmaAlani();
    kay->setObjectName(QStringLiteral("aiOnayKareleri"));
    kay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the vertical bar off, this height must not fall below kKare, or the lower edge of the
    // tiles with the day strip could not be reached.
    kay->setFixedHeight(kKare + 14);
    kay->setStyleSheet(QStringLiteral("background:transparent;"));
    kareKutusu_ = new QWidget;
    auto *sira = dpxYatayDuzen(kareKutusu_, kAralik);
    QPointer<DijitalAiOnayBandi> ben(this);
    for (qsizetype k = 0; k < ogeler_.size(); ++k) {
        // The click handler keeps the id by value, as ogeleriAyarla can replace ogeler_ while
        // handlers exist.
        const qint64 id = ogeler_[k].id;
        sira->addWidget(new OnayKaresi(oturum_, ogeler_[k], haller[k].first, haller[k].second, [ben, id] {
            if (ben)
                Q_EMIT ben->ogeAcildi(id);
        }));
    }
    // Takes up the spare width, so that a few tiles stay together on the left.
    sira->addStretch(1);
    kay->setWidget(kareKutusu_);
    duzen_->addWidget(kay);
    dugmeleriCiz();
}

// Builds the buttons anew from yalnizBunlar_, yetki_ and mesgul_, since their actions are fixed
// when they are created. The permission signal can also arrive while the band is empty; there is
// no button row then and nothing to do.
void DijitalAiOnayBandi::dugmeleriCiz() {
    if (!dugmeDuzeni_)
        return;
    while (QLayoutItem *o = dugmeDuzeni_->takeAt(0)) {
        delete o->widget();
        delete o;
    }
    onayla_ = reddet_ = yalniz_ = nullptr;
    QPointer<DijitalAiOnayBandi> ben(this);
    if (yalnizBunlar_) {
        yalniz_ = new DpxDugme(
            {.etiket = QStringLiteral("Yalnız bunları göster"), .simge = Ikon{0xf0b0}, .eylem = [ben] {
                 if (!ben)
                     return;
                 // The function is copied before the signal goes out: a listener may replace
                 // yalnizBunlar_ or delete the band, so ben is not used after the emit.
                 const auto f = ben->yalnizBunlar_;
                 Q_EMIT ben->yalnizBunlarIstendi();
                 if (f)
                     f();
             }});
        yalniz_->setObjectName(QStringLiteral("yalnizBunlar"));
        dugmeDuzeni_->addWidget(yalniz_);
    }
    // Publishing is public: the decisions wait until the server has given the right.
    const bool yetkili = yetki_.gecerli() && djYazmaYetkisiVar(yetki_.durum(), QStringLiteral("edit"));
    // Both decisions need the permission and no decision under way. Otherwise they get an empty
    // action as well as being disabled.
    const bool olur = yetkili && !mesgul_;
    reddet_ = new DpxDugme({.etiket = QStringLiteral("Tümünü reddet"),
                            .simge = Ikon{0xf00d},
                            .eylem = olur ? std::function<void()>([ben] {
                                if (ben)
                                    ben->karar(QStringLiteral("reddet"));
                            })
                                          : std::function<void()>()});
    reddet_->setObjectName(QStringLiteral("tumunuReddet"));
    reddet_->setEnabled(olur);
    onayla_ = new DpxDugme({.etiket = QStringLiteral("Tümünü onayla ve planla"),
                            .simge = Ikon{0xf00c},
                            .birincil = true,
                            .eylem = olur ? std::function<void()>([ben] {
                                if (ben)
                                    ben->karar(QStringLiteral("onayla"));
                            })
                                          : std::function<void()>()});
    onayla_->setObjectName(QStringLiteral("tumunuOnayla"));
    onayla_->setEnabled(olur);
    onayla_->setMesgul(mesgul_);
    // The tooltip explains a missing permission only; buttons that are off because a decision is
    // running get none.
    if (!yetkili) {
        const QString neden = QStringLiteral("AI içeriğine karar vermek için düzenleme yetkisi gerekir.");
        reddet_->setIpucu(neden);
        onayla_->setIpucu(neden);
    }
    dugmeDuzeni_->addWidget(reddet_);
    dugmeDuzeni_->addWidget(onayla_);
}

void DijitalAiOnayBandi::mesgulAyarla(bool m) {
    mesgul_ = m;
    dugmeleriCiz();
}

// Starts one decision, "onayla" or "reddet", for the whole list. The busy flag and the permission
// are tested again here, so that the state at the time of the call counts and not the one the
// buttons were drawn with.
void DijitalAiOnayBandi::karar(const QString &aksiyon) {
    if (mesgul_ || ogeler_.isEmpty())
        return;
    if (!yetki_.gecerli() || !djYazmaYetkisiVar(yetki_.durum(), QStringLiteral("edit")))
        return;
    // Ids and labels are copied out now, so the decision covers the posts listed at the click even
    // if ogeleriAyarla brings another list meanwhile.
    QList<qint64> ids;
    QHash<qint64, QString> etiketler;
    for (const DjTakvimOgesi &o : ogeler_) {
        ids << o.id;
        etiketler.insert(o.id, djAiOgeEtiketi(o));
    }
    QPointer<DijitalAiOnayBandi> ben(this);
    // The busy mark does nothing once the band is gone (the calendar builds it again).
    auto mesgul = [ben](bool m) {
        if (ben)
            ben->mesgulAyarla(m);
    };
    // The lambda captures nothing and gets all it needs as parameters: the closure is gone at the
    // end of this statement, while parameters live on in the coroutine frame. The container is
    // passed as a plain pointer and so has to outlive the decision. The band may not, which is why
    // b is tested before the signal.
    [](QPointer<DijitalAiOnayBandi> b, Kapsayici *o, QString a, QHash<qint64, QString> e, QList<qint64> i,
       std::function<void(bool)> m) -> QCoro::Task<> {
        const bool r = co_await dijitalAiKarar(b, *o, std::move(a), std::move(e), std::move(i), std::move(m));
        if (b)
            Q_EMIT b->kararBitti(r);
    }(ben, &oturum_, aksiyon, etiketler, ids, mesgul);
}

} // namespace tarvix
