/*
 * Shows the run of the bulk wizard: a status line, a progress bar with counters, a grid with one
 * card per job, and the log. The step reads all of this from the SihirbazState it holds by
 * reference, so that state must outlive its use here. The cards are built once from the jobs
 * present at construction, which is why the job list has to be filled first. isDegisti refreshes
 * the one card it names, while yenile refreshes the sums, the log and, outside a run, the cards of
 * open jobs. The buttons on an open job's card call back into the state, whose signals then bring
 * the result to the card.
 */
#include "app/ekranlar/dijital/toplu/uretim_adimi.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/toplu/sihirbaz_parcalari.h"
#include "app/ekranlar/dijital/dj_gorsel.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_izgara.h"
#include "app/ekranlar/dijital/dj_parilti.h"
#include "app/ekranlar/dijital/toplu/sihirbaz_state.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>

namespace tarvix::dijital_toplu {

namespace {

// A square as wide as the card.
class Kare : public QWidget {
public:
    using QWidget::QWidget;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return w; }
    QSize sizeHint() const override { return {150, 150}; }
    QImage resim;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath yol;
        yol.addRoundedRect(QRectF(rect()), 8, 8);
        // Set before anything is painted, so the background and the picture both get the rounded
        // corners.
        p.setClipPath(yol);
        p.fillRect(rect(), renk(Tema::Palet::gri50));
        if (!resim.isNull()) {
            // Covering the square: the picture scaled to its shorter side, centred.
            const QSize s = resim.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
            // A 300×200 picture in a 150 square becomes 225×150 and starts at x = -37; the clip
            // cuts off what sticks out on either side.
            p.drawImage(QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s), resim);
        }
    }
};

// The log lines, newest first, in the system's monospaced font; only the visible lines are drawn.
class GunlukKutusu : public QWidget {
public:
    GunlukKutusu(const SihirbazState &d, QWidget *ust) : QWidget(ust), d_(d) {
        QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        f.setPixelSize(12);
        setFont(f);
    }
    // Both the box's height and the position of each painted line are computed from this, so the
    // two stay in step.
    int satirYuksekligi() const { return fontMetrics().height() + 2; }
    void boyutla() {
        // The 12 pixels are 6 above and 6 below the lines, matching the offset in paintEvent. An
        // empty log keeps the height of one line.
        setFixedHeight(std::max(1, int(d_.gunluk.size())) * satirYuksekligi() + 12);
        update();
    }
    // The same text as painted, but never shortened to the width.
    QStringList satirlar() const {
        QStringList l;
        for (qsizetype i = d_.gunluk.size() - 1; i >= 0; --i)
            l << d_.gunluk[i].zaman.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("  ") +
                     d_.gunluk[i].metin;
        return l;
    }

protected:
    void paintEvent(QPaintEvent *o) override {
        QPainter p(this);
        p.fillRect(rect(), renk(Tema::Palet::gri900));
        const int h = satirYuksekligi();
        const int n = int(d_.gunluk.size());
        // Rows touched by the exposed area: with rows of 16 pixels, an area from y 70 to 100 gives
        // rows 4 to 5. An empty log makes son -1 and the loop does not run.
        const int ilk = std::max(0, (o->rect().top() - 6) / h);
        const int son = std::min(n - 1, (o->rect().bottom() - 6) / h);
        for (int k = ilk; k <= son; ++k) {
            // Row 0 is the newest line: with five lines it reads index 4.
            const GunlukSatiri &s = d_.gunluk[n - 1 - k];
            p.setPen(renk(s.hata ? Tema::Palet::kirmizi300 : Tema::Palet::gri300));
            const QString m = s.zaman.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("  ") + s.metin;
            p.drawText(QRect(10, 6 + k * h, width() - 20, h), Qt::AlignVCenter | Qt::AlignLeft,
                       fontMetrics().elidedText(m, Qt::ElideRight, width() - 20));
        }
    }

private:
    const SihirbazState &d_;
};

} // namespace

// Builds the empty card only; its content comes with the first guncelle.
IsKarti::IsKarti(Kapsayici &oturum, QWidget *ust) : QWidget(ust), oturum_(oturum) {
    setObjectName(QStringLiteral("isKarti"));
    auto *l = dpxDikeyDuzen(this, 4, {8, 8, 8, 8});
    kare_ = new Kare(this);
    // resimKur puts its content into this layout, so it must exist before the first call. Without
    // margins the content fills the whole square.
    new QVBoxLayout(kare_);
    kare_->layout()->setContentsMargins(0, 0, 0, 0);
    l->addWidget(kare_);
    etiket_ = new KisaYazi(1, Tema::Palet::gri900, 12, true, this);
    urun_ = new KisaYazi(1, Tema::Palet::gri600, 12, false, this);
    caption_ = new KisaYazi(2, Tema::Palet::gri500, 11, false, this);
    auto *satir = dpxYatayDuzen(nullptr, 4);
    platform_ = new IkonEtiketi(Ikon{}, 12, renk(Tema::Palet::gri500), this);
    satir->addWidget(platform_);
    satir->addWidget(etiket_, 1);
    l->addLayout(satir);
    l->addWidget(urun_);
    l->addWidget(caption_);
    eylemler_ = new QWidget(this);
    dpxYatayDuzen(eylemler_, 6, {0, 2, 0, 0});
    l->addWidget(eylemler_);
    eylemler_->hide();
}

// Adds up by hand what the constructor laid out: the square, then each row with the spacing before
// it. At a width of 150 the margins leave a square of 134, and 16 + 134 makes 150 before the first
// row. A row added to the layout has to be added here as well.
int IsKarti::heightForWidth(int genislik) const {
    const QMargins m = layout()->contentsMargins();
    const int ara = layout()->spacing();
    int h = m.top() + m.bottom() + std::max(0, genislik - m.left() - m.right());
    h += ara + std::max(etiket_->height(), 14);
    h += ara + urun_->height();
    // isHidden tells whether the row itself was hidden; isVisible would also be false while the
    // card is not on screen yet.
    if (!caption_->isHidden())
        h += ara + caption_->height();
    if (!eylemler_->isHidden())
        h += ara + eylemler_->sizeHint().height();
    return h;
}

void IsKarti::paintEvent(QPaintEvent *) {
    // Drawn here rather than by a style sheet: a run repaints many cards.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(renk(kenar_), 1));
    p.setBrush(renk(Tema::Palet::beyaz));
    // Moved in by half a pixel so the one-pixel border lies wholly inside the card.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

void IsKarti::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    const QMargins m = layout()->contentsMargins();
    // The same side length as in heightForWidth; the two must agree or the rows below would not
    // fit the height asked for.
    kare_->setFixedHeight(std::max(0, width() - m.left() - m.right()));
}

// Returns a widget without a parent; the caller's layout adopts it. It also records the text in
// resimMetni_, which guncelle compares to notice a changed error message.
QWidget *IsKarti::orta(const QString &simge, const QString &metin, QRgb r) {
    auto *w = new QWidget;
    auto *l = dpxDikeyDuzen(w, -1, {8, 8, 8, 8});
    l->addStretch(1);
    auto *s = yazi(simge, r, 22, false, w);
    s->setFont(ikonYaziTipi(IkonStili::Dolu, 20));
    s->setAlignment(Qt::AlignCenter);
    l->addWidget(s);
    auto *m = yazi(metin, r, 12, false, w);
    m->setAlignment(Qt::AlignCenter);
    m->setWordWrap(true);
    // Room for about four lines, so a long error message cannot push past the square.
    m->setMaximumHeight(QFontMetrics(m->font()).lineSpacing() * 4 + 2);
    l->addWidget(m);
    l->addStretch(1);
    resimMetni_ = metin;
    return w;
}

// Clears the square completely before filling it for the job's status, so nothing of the previous
// status stays behind.
void IsKarti::resimKur(const Is &is) {
    auto *kare = static_cast<Kare *>(kare_);
    if (kareIci_) {
        // Hidden at once because deleteLater frees it only back in the event loop; until then it
        // would show together with its successor.
        kareIci_->hide();
        kareIci_->deleteLater();
        kareIci_ = nullptr;
    }
    // While a job is produced this points to the same widget as kareIci_, which has just been
    // given up for deletion.
    parilti_ = nullptr;
    kare->resim = QImage();
    resimMetni_.clear();
    switch (is.durum) {
    case IsDurumu::bekliyor:
        kareIci_ = orta(ikon(0xF017), QStringLiteral("Sırada"), Tema::Palet::gri500);
        break;
    case IsDurumu::uretiliyor: {
        auto *zemin = new QWidget;
        // A plain widget does not paint its palette's background unless told to.
        zemin->setAutoFillBackground(true);
        QPalette p = zemin->palette();
        p.setColor(QPalette::Window, renk(Tema::Palet::mor50));
        zemin->setPalette(p);
        parilti_ = new DjParilti(zemin, true, QStringLiteral("Üretiliyor"));
        kareIci_ = parilti_;
        resimMetni_ = QStringLiteral("Üretiliyor");
        break;
    }
    case IsDurumu::tamam: {
        // An empty widget that paints nothing, so the picture drawn by the square beneath shows
        // through.
        kareIci_ = new QWidget;
        QPointer<IsKarti> ben(this);
        const QString adres = is.kapak;
        djGorselGetir(oturum_, adres, this, [ben, adres](const QImage &r) {
            // The answer may arrive when the card is gone or already shows another cover. guncelle
            // stores kapak_ before it calls resimKur, so the comparison is with the cover now
            // wanted.
            if (!ben || ben->kapak_ != adres)
                return;
            auto *k = static_cast<Kare *>(ben->kare_);
            if (r.isNull()) {
                if (ben->kareIci_)
                    ben->kareIci_->deleteLater();
                ben->kareIci_ =
                    ben->orta(ikon(0xF03E), QStringLiteral("Görsel yüklenemedi"), Tema::Palet::gri500);
                // The new widget has no parent until the layout takes it.
                ben->kare_->layout()->addWidget(ben->kareIci_);
            } else {
                k->resim = r;
                k->update();
            }
        });
        break;
    }
    case IsDurumu::gorselsiz:
        kareIci_ = orta(ikon(0xF03E), QStringLiteral("Görselsiz"), Tema::Palet::amber600);
        break;
    case IsDurumu::hata:
        kareIci_ = orta(ikon(0xF071), is.mesaj, Tema::Palet::kirmizi600);
        break;
    case IsDurumu::atlandi:
        kareIci_ = orta(ikon(0xF04E), is.mesaj.isEmpty() ? QStringLiteral("Atlandı") : is.mesaj,
                        Tema::Palet::gri500);
        break;
    }
    kare_->layout()->addWidget(kareIci_);
    kare->update();
}

void IsKarti::guncelle(const Is &is, bool acikEylemler, std::function<void()> tekrar,
                       std::function<void()> birak) {
    // The square is rebuilt only when the status, the cover or a failed job's message changed.
    // Rebuilding on every call would load the picture again and restart the animation.
    if (durum_ != int(is.durum) || kapak_ != is.kapak ||
        (is.durum == IsDurumu::hata && resimMetni_ != is.mesaj)) {
        durum_ = int(is.durum);
        kapak_ = is.kapak;
        resimKur(is);
    }
    const QRgb kenar = is.durum == IsDurumu::uretiliyor ? Tema::Palet::mor500
                       : is.durum == IsDurumu::hata     ? Tema::Palet::kirmizi200
                                                        : Tema::Palet::gri200;
    // Compared first, so a call that changes nothing about the border asks for no repaint.
    if (kenar != kenar_) {
        kenar_ = kenar;
        update();
    }
    etiket_->setText(is.etiket());
    platform_->simgeAyarla(dijital::platformIkonu(is.hesap.platform));
    platform_->renkAyarla(dijital::platformRengi(is.hesap.platform));
    urun_->setText(is.urun.ad);
    caption_->setText(is.caption);
    caption_->setVisible(!is.caption.isEmpty());
    auto *el = static_cast<QHBoxLayout *>(eylemler_->layout());
    // The buttons are made anew on each call because each call brings new actions. takeAt hands
    // over the layout item, which is deleted here, but not its widget. The widget goes through
    // deleteLater since a click on it can lead here: the button starts tekrarDene, which signals,
    // and the signal updates this very card while the click is still being handled.
    while (QLayoutItem *o = el->takeAt(0)) {
        if (o->widget())
            o->widget()->deleteLater();
        delete o;
    }
    eylemler_->setVisible(acikEylemler);
    // The caption and the button row may have appeared or gone, which changes heightForWidth; the
    // surrounding layout has to ask again.
    updateGeometry();
    if (acikEylemler) {
        auto *t = new DpxDugme({.etiket = QStringLiteral("Tekrar dene"),
                                .eylem = std::move(tekrar),
                                .ipucu = QStringLiteral("Aynı istek kimliğiyle yeniden gönderir; sunucu "
                                                        "içeriği yaptıysa yenisini yapmaz."),
                                .ic = {8, 4, 8, 4}},
                               eylemler_);
        t->setObjectName(QStringLiteral("tekrarDene"));
        auto *b =
            new DpxDugme({.etiket = QStringLiteral("Bırak"),
                          .eylem = std::move(birak),
                          .ipucu = QStringLiteral("Takvimi kontrol ettim; bu iş yeniden gönderilmesin."),
                          .ic = {8, 4, 8, 4}},
                         eylemler_);
        b->setObjectName(QStringLiteral("birak"));
        el->addWidget(t);
        el->addWidget(b);
        el->addStretch(1);
    }
}

UretimAdimi::UretimAdimi(Kapsayici &oturum, SihirbazState &durum, QWidget *ust)
    : QWidget(ust), oturum_(oturum), d_(durum) {
    auto *l = dpxDikeyDuzen(this, 10);
    auto *ust1 = new QHBoxLayout;
    durum_ = yazi(QString(), Tema::Palet::gri900, 14, true, this);
    durum_->setObjectName(QStringLiteral("durumSatiri"));
    durum_->setMinimumWidth(100);
    // The text's own width is ignored, so a long status line cannot widen the step; yenile puts
    // the full text into the tooltip.
    durum_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    sayac_ = yazi(QString(), Tema::Palet::gri600, 13, false, this);
    ust1->addWidget(durum_, 1);
    ust1->addWidget(sayac_);
    l->addLayout(ust1);
    bar_ = new QProgressBar(this);
    bar_->setTextVisible(false);
    bar_->setFixedHeight(6);
    bar_->setStyleSheet(QStringLiteral("QProgressBar{background:%1;border:none;border-radius:3px;}"
                                       "QProgressBar::chunk{background:%2;border-radius:3px;}")
                            .arg(renk(Tema::Palet::gri100).name(), renk(Tema::Palet::mor500).name()));
    l->addWidget(bar_);
    auto *sayaclar = dpxYatayDuzen(nullptr, 16);
    uretilen_ = yazi(QString(), Tema::Palet::yesil700, 13, true, this);
    hata_ = yazi(QString(), Tema::Palet::kirmizi600, 13, true, this);
    atlanan_ = yazi(QString(), Tema::Palet::gri500, 13, true, this);
    sayaclar->addWidget(uretilen_);
    sayaclar->addWidget(hata_);
    sayaclar->addWidget(atlanan_);
    sayaclar->addStretch(1);
    l->addLayout(sayaclar);
    morKutu_ = yazi(QString(), Tema::Palet::mor700, 13, false, this);
    morKutu_->setWordWrap(true);
    morKutu_->setObjectName(QStringLiteral("morKutu"));
    morKutu_->setStyleSheet(
        QStringLiteral("#morKutu{background:%1;border:1px solid %2;border-radius:10px;padding:10px 12px;}")
            .arg(renk(Tema::Palet::mor50).name(), renk(Tema::Palet::mor300).name()));
    l->addWidget(morKutu_);
    izgara_ = new DjIzgara(150, 10, this);
    // Card i belongs to job i; kartYenile relies on the two lists having the same order.
    for (int i = 0; i < d_.isler.size(); ++i) {
        auto *k = new IsKarti(oturum_);
        kartlar_ << k;
        izgara_->ekle(k);
    }
    l->addWidget(izgara_);
    l->addWidget(yazi(QStringLiteral("Günlük"), Tema::Palet::gri700, 13, true, this));
    auto *kaydir = dpxKaydirmaAlani(this);
    kaydir->setObjectName(QStringLiteral("gunlukKutusu"));
    kaydir->setMaximumHeight(170);
    kaydir->setStyleSheet(QStringLiteral("QScrollArea{background:%1;border-radius:8px;}")
                              .arg(renk(Tema::Palet::gri900).name()));
    gunluk_ = new GunlukKutusu(d_, kaydir);
    kaydir->setWidget(gunluk_);
    gunlukKaydirma_ = kaydir;
    l->addWidget(kaydir);
    // Each card is filled once by hand, as the signal below reports only later changes.
    for (int i = 0; i < kartlar_.size(); ++i)
        kartYenile(i);
    connect(&d_, &SihirbazState::isDegisti, this, &UretimAdimi::kartYenile);
    // Last, because it writes to nearly every widget made above.
    yenile();
}

void UretimAdimi::kartYenile(int i) {
    // Checked against both lists: the number of cards is fixed at construction, while the state's
    // list is its own.
    if (i < 0 || i >= kartlar_.size() || i >= d_.isler.size())
        return;
    const Is &is = d_.isler[i];
    // The buttons hold a guarded pointer, so a click after the state is gone does nothing.
    QPointer<SihirbazState> s(&d_);
    // An open job gets no buttons during the run, matching the guards in tekrarDene and birak.
    const bool eylem = is.acik && !d_.calisiyor;
    kartlar_[i]->guncelle(
        is, eylem,
        [s, i] {
            if (s)
                s->tekrarDene(i);
        },
        [s, i] {
            if (s)
                s->birak(i);
        });
}

QString UretimAdimi::durumMetni() const {
    // A retry after the run does not set calisiyor, so the line keeps telling how the run ended.
    if (!d_.calisiyor)
        return d_.durmaNedeni.isEmpty() ? QStringLiteral("Üretim tamamlandı.") : d_.durmaNedeni;
    // No job is active between the start and the first request.
    if (d_.aktifIs < 0 || d_.aktifIs >= d_.isler.size())
        return QStringLiteral("Hazırlanıyor…");
    const Is &is = d_.isler[d_.aktifIs];
    return QStringLiteral("Üretiliyor: ") + is.etiket() + QStringLiteral(" · ") + is.urun.ad;
}

// Failed and skipped jobs count as done too: three produced, one failed and one skipped of eight
// read "5 / 8".
QString UretimAdimi::sayacMetni() const {
    const int biten =
        int(std::count_if(d_.isler.begin(), d_.isler.end(), [](const Is &i) { return i.bitti(); }));
    return QString::number(biten) + QStringLiteral(" / ") + QString::number(d_.isler.size());
}

QStringList UretimAdimi::sayaclar() const {
    QStringList l;
    for (const QLabel *e : {uretilen_, hata_, atlanan_})
        if (!e->isHidden())
            l << e->text();
    return l;
}

bool UretimAdimi::morKutuVar() const {
    return !morKutu_->isHidden();
}

QStringList UretimAdimi::gunlukSatirlari() const {
    return static_cast<const GunlukKutusu *>(gunluk_)->satirlar();
}

void UretimAdimi::yenile() {
    const QString m = durumMetni();
    durum_->setText(m);
    durum_->setToolTip(m);
    QPalette p = durum_->palette();
    // Red only for a run that ended early with a reason; a running or completed one keeps the
    // normal colour.
    p.setColor(QPalette::WindowText, renk(!d_.calisiyor && !d_.durmaNedeni.isEmpty() ? Tema::Palet::kirmizi600
                                                                                     : Tema::Palet::gri900));
    durum_->setPalette(p);
    sayac_->setText(sayacMetni());
    int biten = 0, hata = 0, atlanan = 0;
    for (const Is &i : d_.isler) {
        // Each condition adds 0 or 1.
        biten += i.bitti();
        hata += i.durum == IsDurumu::hata;
        atlanan += i.durum == IsDurumu::atlandi;
    }
    // A range of 0 to 0 would turn the bar into Qt's busy indicator, hence at least 1.
    bar_->setRange(0, std::max(1, int(d_.isler.size())));
    bar_->setValue(d_.isler.isEmpty() ? 0 : biten);
    const int uretilen = d_.uretilen();
    uretilen_->setText(QStringLiteral("Üretilen: ") + QString::number(uretilen));
    hata_->setText(QStringLiteral("Hata: ") + QString::number(hata));
    hata_->setVisible(hata > 0);
    atlanan_->setText(QStringLiteral("Atlanan: ") + QString::number(atlanan));
    atlanan_->setVisible(atlanan > 0);
    morKutu_->setText(QString::number(uretilen) +
                      QStringLiteral(" içerik \"AI Onayı Bekliyor\" durumunda takvime eklendi. İnceleyip "
                                     "onayladığınızda planlanan saatlerde yayınlanır."));
    // Only after the run and only when something was produced; a job settled later still raises
    // the number at the next call.
    morKutu_->setVisible(d_.bittiMi && uretilen > 0);
    // Must come before the next line, which reads the new height. With rows of 16 pixels, five
    // lines give 92 and the area fits them; twenty give 332, so it stops at 170 and scrolls.
    static_cast<GunlukKutusu *>(gunluk_)->boyutla();
    gunlukKaydirma_->setFixedHeight(std::min(170, gunluk_->height()));
    // The last signal for such a card came while the run was on, so it was drawn without buttons.
    if (!d_.calisiyor)
        // The open jobs' buttons come once the run is over.
        for (int i = 0; i < kartlar_.size(); ++i)
            if (i < d_.isler.size() && d_.isler[i].acik)
                kartYenile(i);
}

} // namespace tarvix::dijital_toplu
