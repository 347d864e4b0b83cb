/*
 * Works in two steps: hesapla turns the quote, the rights and the screen's state into a plain plan
 * without touching a widget, and yenile puts that plan on the strip. The buttons are made once and
 * later change just their text, visibility and state, while the identity part at the left is
 * rebuilt when something it shows has changed. Clicks leave through the callbacks in eylemler_,
 * except for the studio button, which opens the site itself. The handlers read plan_ and belgeId_
 * at the moment of the click, so they follow the latest yenile.
 */
#include "app/ekranlar/teklif/editor/ekran/tkl_komuta_seridi.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"
#include "app/ekranlar/teklif/tkl_parcalar.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/sarmali_duzen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QKeyEvent>
#include <QMouseEvent>

namespace tarvix {

namespace {

// The status badge as the button of its menu, which opens under it.
class DurumDugmesi : public QWidget {
public:
    using QWidget::QWidget;
    // Set by kimlikKur after the button is built; until then both handlers below do nothing with
    // it.
    QMenu *menu = nullptr;

protected:
    // Opens on release and only if the pointer is still over the badge, so a press can be taken
    // back by dragging away.
    void mouseReleaseEvent(QMouseEvent *olay) override {
        if (olay->button() == Qt::LeftButton && menu && rect().contains(olay->position().toPoint()))
            menu->popup(mapToGlobal(QPoint(0, height() + 2)));
    }
    // Gives keyboard users the same menu at the same place, 2 px under the badge; other keys go on
    // to the base class.
    void keyPressEvent(QKeyEvent *olay) override {
        if (menu && (olay->key() == Qt::Key_Space || olay->key() == Qt::Key_Return)) {
            menu->popup(mapToGlobal(QPoint(0, height() + 2)));
            return;
        }
        QWidget::keyPressEvent(olay);
    }
};

} // namespace

// The result depends on the arguments alone, so the strip's rules can be checked without a window.
TklSeritPlani TklSeritPlani::hesapla(const TeklifDetay &detay, const TeklifIzinleri &izinler, bool kilitli,
                                     int acikYazim, bool kaydedilmemisVar, bool onizlemeAcik,
                                     bool ayriliyor) {
    const TeklifBelge &b = detay.belge;
    const bool sozlesme = b.belgeTuru() == u"sozlesme";
    TklSeritPlani p;
    p.no = b.gorunenNo();
    // Revision 0 leaves the text empty and the strip then shows no revision mark; revision 2 gives
    // "R2".
    if (b.revizyonNo() > 0)
        p.revizyon = QStringLiteral("R%1").arg(b.revizyonNo());
    p.kilitli = kilitli;
    p.tur = tklBelgeTuruEtiketi(b.belgeTuru());
    p.unvan = b.unvan();
    p.durumEtiketi = detay.durumEtiket;
    p.durumRenk = detay.durumRenk;
    // Without the edit right the menu stays empty, which later turns the badge into a plain one.
    // With it, the following statuses are offered, but "onaylandi" needs the approval right as
    // well.
    if (izinler.duzenle)
        for (const TeklifDurumSecenegi &s : detay.sonraki)
            if (s.kod != u"onaylandi" || izinler.onayla)
                p.durumMenusu.append(s);
    p.kaydediliyor = acikYazim > 0;
    p.geriAcik = !ayriliyor;
    // A locked quote is changed through a new revision and an unlocked one directly, so this
    // button and the studio are never available together. Contracts get neither a new revision nor
    // the send button.
    p.yeniRevizyon = kilitli && izinler.olustur && !sozlesme;
    p.studyoAcik = !kilitli && izinler.duzenle;
    p.studyoIpucu = kilitli ? QStringLiteral("Kilitli belge Stüdyoda düzenlenemez")
                            : QStringLiteral("Sürükle-bırak tasarım (tarayıcıda açılır)");
    p.onizlemeEtiketi = onizlemeAcik ? QStringLiteral("Önizlemeyi gizle") : QStringLiteral("Önizleme");
    p.gonder = !sozlesme && izinler.gonder;
    p.gonderEtiketi = ayriliyor ? QStringLiteral("Kaydediliyor…") : QStringLiteral("Gönder");
    // When locked, the primary look is left to the new revision button.
    p.gonderVurgulu = !kilitli;
    p.gonderAcik = !ayriliyor;
    // The hint explains the wait but does not block the button: sending stays open with unsaved
    // changes and closes only once leaving has begun.
    if (kaydedilmemisVar && !ayriliyor)
        p.gonderIpucu = QStringLiteral("Değişiklikler kaydedildikten sonra gönderim merkezi açılır");
    return p;
}

// Lays out the strip and wires the buttons, with provisional texts; yenile must follow to give
// them the quote's state. Each handler tests its callback first, so one that was left unset makes
// the click do nothing.
TklKomutaSeridi::TklKomutaSeridi(Eylemler eylemler, QWidget *ust)
    : QWidget(ust), eylemler_(std::move(eylemler)) {
    setObjectName(QStringLiteral("tk-komuta-seridi"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#tk-komuta-seridi { background: %1; border-bottom: 1px solid %2; }")
                      .arg(Tema::stilRengi(Tema::Palet::beyaz), Tema::stilRengi(Tema::Palet::gri200)));
    // The number and its marks at the left, the saving mark and the buttons at the right; in a
    // narrow window the buttons drop under the number instead of squeezing it.
    auto *dis = new SarmaliDuzen(10, 6, true, this);
    dis->setContentsMargins(12, 8, 16, 8);
    dis->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    auto *sol = new QWidget(this);
    auto *dizi = dpxYatayDuzen(sol, 10);
    auto *sag = new QWidget(this);
    auto *sagDizi = dpxYatayDuzen(sag, 10);
    dis->addWidget(sol);
    dis->addWidget(sag);
    QPointer<TklKomutaSeridi> ben(this);
    geri_ = new TklSimgeDugme(
        Ikon{0xf060}, QStringLiteral("Teklifler"),
        [ben] {
            if (ben && ben->plan_.geriAcik && ben->eylemler_.ayril)
                ben->eylemler_.ayril(QStringLiteral("/teklif/teklifler"));
        },
        std::nullopt, 14, this);
    geri_->setObjectName(QStringLiteral("tk-editor-geri"));
    dizi->addWidget(geri_);
    // The identity part has its own widget and layout, so kimlikKur can empty it without touching
    // the back button.
    kimlik_ = new QWidget(this);
    kimlikDizisi_ = dpxYatayDuzen(kimlik_, 8);
    dizi->addWidget(kimlik_, 1);
    // The saving mark: the cloud and the ring share one place.
    auto *yer = new QWidget(sag);
    yer->setFixedSize(20, 20);
    bulut_ = new IkonEtiketi(Ikon{0xf0ee}, 13, QColor::fromRgba(Tema::Palet::gri400), yer);
    bulut_->setGeometry(0, 0, 20, 20);
    bulut_->setToolTip(QStringLiteral("Değişiklikler otomatik kaydedilir"));
    halka_ = new DpxDonenSimge(12, Tema::Palet::mavi600, yer);
    halka_->setGeometry(0, 0, 20, 20);
    halka_->setToolTip(QStringLiteral("Kaydediliyor"));
    sagDizi->addWidget(yer);
    yeniRevizyon_ = new DpxDugme({.etiket = QStringLiteral("Yeni revizyon"),
                                  .simge = Ikon{0xf0c5},
                                  .birincil = true,
                                  .eylem =
                                      [ben] {
                                          if (ben && ben->eylemler_.yeniRevizyon)
                                              ben->eylemler_.yeniRevizyon();
                                      }},
                                 this);
    yeniRevizyon_->setObjectName(QStringLiteral("tk-editor-revizyon"));
    studyo_ = new DpxDugme({.etiket = QStringLiteral("Stüdyo"),
                            .simge = Ikon{0xf53f},
                            .eylem =
                                [ben] {
                                    // The plan is tested at the click too, so the page opens only
                                    // if the last plan allowed it; belgeId_ is the one given with
                                    // that plan.
                                    if (ben && ben->plan_.studyoAcik)
                                        siteyiAc(QStringLiteral("/teklif/tasarim?id=%1").arg(ben->belgeId_));
                                }},
                           this);
    studyo_->setObjectName(QStringLiteral("tk-editor-studyo"));
    onizleme_ = new DpxDugme({.etiket = QStringLiteral("Önizlemeyi gizle"),
                              .simge = Ikon{0xf06e},
                              .eylem =
                                  [ben] {
                                      if (ben && ben->eylemler_.onizleme)
                                          ben->eylemler_.onizleme();
                                  }},
                             this);
    onizleme_->setObjectName(QStringLiteral("tk-editor-onizleme"));
    // The starting label has to be the longer of the two, because the minimum width is measured
    // from it below; yenile then sets the real one.
    gonder_ = new DpxDugme({.etiket = QStringLiteral("Kaydediliyor…"),
                            .simge = Ikon{0xf1d8},
                            .birincil = true,
                            .eylem =
                                [ben] {
                                    if (ben && ben->plan_.gonderAcik && ben->eylemler_.ayril)
                                        ben->eylemler_.ayril(
                                            QStringLiteral("/teklif/gonder?id=%1").arg(ben->belgeId_));
                                }},
                           this);
    gonder_->setObjectName(QStringLiteral("tk-editor-gonder"));
    // The send button is as wide as its longer label, so it never grows under the pointer.
    gonder_->setMinimumWidth(gonder_->sizeHint().width());
    for (QWidget *d : {static_cast<QWidget *>(yeniRevizyon_), static_cast<QWidget *>(studyo_),
                       static_cast<QWidget *>(onizleme_), static_cast<QWidget *>(gonder_)})
        sagDizi->addWidget(d);
}

// Empties the identity part and builds it again from plan_, so the new plan must be stored before
// this is called. Optional marks are left out entirely when their text or flag is not set.
void TklKomutaSeridi::kimlikKur() {
    dpxDuzeniBosalt(kimlikDizisi_);
    QWidget *k = kimlik_;
    QLabel *no = dpxDuzEtiket(plan_.no, k);
    no->setFont(dpxYazi(16, QFont::ExtraBold));
    no->setObjectName(QStringLiteral("tk-editor-no"));
    kimlikDizisi_->addWidget(no);
    if (!plan_.revizyon.isEmpty())
        kimlikDizisi_->addWidget(
            new TklEtiket(plan_.revizyon, Tema::Palet::mor50, Tema::Palet::mor700, {}, {}, k));
    if (plan_.kilitli) {
        auto *kilit = new TklEtiket(
            QStringLiteral("Kilitli"), Tema::Palet::amber100, Tema::Palet::amber600, Ikon{0xf023},
            QStringLiteral("Gönderildiği için kilitli; değişiklik için yeni revizyon"), k);
        kilit->setObjectName(QStringLiteral("tk-editor-kilitli"));
        kimlikDizisi_->addWidget(kilit);
    }
    kimlikDizisi_->addWidget(new TklEtiket(plan_.tur, Tema::Palet::gri100, Tema::Palet::gri600, {}, {}, k));
    auto *rozet = new TklDurumRozeti(plan_.durumEtiketi, plan_.durumRenk, true, k);
    // With no status to move to, the badge stands alone; otherwise it is moved into a button that
    // carries the menu.
    if (plan_.durumMenusu.isEmpty()) {
        kimlikDizisi_->addWidget(rozet);
    } else {
        auto *dugme = new DurumDugmesi(k);
        dugme->setCursor(Qt::PointingHandCursor);
        dugme->setFocusPolicy(Qt::TabFocus);
        dugme->setObjectName(QStringLiteral("tk-editor-durum"));
        dugme->setToolTip(QStringLiteral("Durumu değiştir"));
        auto *ic = dpxYatayDuzen(dugme, 4);
        rozet->setParent(dugme);
        // The badge and the arrow let mouse events through, so the click is delivered to the
        // button around them.
        rozet->setAttribute(Qt::WA_TransparentForMouseEvents);
        ic->addWidget(rozet);
        auto *ok = new IkonEtiketi(Ikon{0xf078}, 10, QColor::fromRgba(Tema::Palet::gri500), dugme);
        ok->setAttribute(Qt::WA_TransparentForMouseEvents);
        ic->addWidget(ok);
        // The menu is a child of the button and goes with it when the identity part is rebuilt.
        auto *menu = new QMenu(dugme);
        tklMenuBasligi(menu);
        QPointer<TklKomutaSeridi> ben(this);
        for (const TeklifDurumSecenegi &s : std::as_const(plan_.durumMenusu)) {
            QAction *a = tklMenuOgesi(menu, s.kod, Ikon{0xf111}, s.etiket);
            // The handler keeps its own copy, because s refers into plan_, which the next yenile
            // overwrites.
            const TeklifDurumSecenegi secenek = s;
            connect(a, &QAction::triggered, this, [ben, secenek] {
                if (ben && ben->eylemler_.durum)
                    ben->eylemler_.durum(secenek);
            });
        }
        dugme->menu = menu;
        kimlikDizisi_->addWidget(dugme);
    }
    if (!plan_.unvan.isEmpty()) {
        QLabel *unvan = dpxDuzEtiket(QString(), k);
        unvan->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
        unvan->setMaximumWidth(260);
        // The text is set after the label exists so that its own font metrics decide the cut: a
        // name wider than 260 px ends in an ellipsis, and the tooltip keeps it in full.
        unvan->setText(unvan->fontMetrics().elidedText(plan_.unvan, Qt::ElideRight, 260));
        unvan->setToolTip(plan_.unvan);
        kimlikDizisi_->addWidget(unvan, 0);
    }
    // Takes the remaining width, so the marks stay together at the left.
    kimlikDizisi_->addStretch(1);
}

// Can be called on every change of state, since the costly part, the identity, is rebuilt only
// when needed.
void TklKomutaSeridi::yenile(const TklSeritPlani &plan, qint64 belgeId) {
    // Compared before plan_ is overwritten. Rebuilding replaces the status button and its menu, so
    // a change that touches just the buttons, such as a write starting, must not cause it.
    // Anything new that kimlikKur shows has to be added here, or it would go stale. ilk_ forces
    // the first build even if the plan equals the default one.
    const bool kimlikDegisti = ilk_ || plan.no != plan_.no || plan.revizyon != plan_.revizyon ||
                               plan.kilitli != plan_.kilitli || plan.tur != plan_.tur ||
                               plan.unvan != plan_.unvan || plan.durumMenusu != plan_.durumMenusu ||
                               plan.durumEtiketi != plan_.durumEtiketi || plan.durumRenk != plan_.durumRenk;
    ilk_ = false;
    plan_ = plan;
    belgeId_ = belgeId;
    if (kimlikDegisti)
        kimlikKur();
    // The cloud and the ring lie on top of each other, so exactly one of them is shown.
    bulut_->setVisible(!plan.kaydediliyor);
    halka_->setVisible(plan.kaydediliyor);
    geri_->setEnabled(plan.geriAcik);
    // Actions that do not apply to the quote are hidden, here and for sending, while the studio
    // and the back button stay in place and are just disabled.
    yeniRevizyon_->setVisible(plan.yeniRevizyon);
    studyo_->setEnabled(plan.studyoAcik);
    studyo_->setToolTip(plan.studyoIpucu);
    onizleme_->setEtiket(plan.onizlemeEtiketi);
    gonder_->setVisible(plan.gonder);
    gonder_->setEtiket(plan.gonderEtiketi);
    gonder_->setBirincil(plan.gonderVurgulu);
    gonder_->setEnabled(plan.gonderAcik);
    gonder_->setToolTip(plan.gonderIpucu);
}

} // namespace tarvix
