/*
 * Gives the finance list screens their common frame: header, block card, filters, chips, date
 * boxes and export. A change in the list or in the refused rights calls yenile, and engelCiz then
 * decides between the list and a card that explains why it cannot be shown. The header is rebuilt
 * through basligiKur when the right, the block or the export state changes. Work that finishes
 * later holds a QPointer, because the screen may be gone by then.
 */
#include "app/ekranlar/finans/fin_liste_ekrani.h"

#include "app/ekranlar/finans/fin_hata.h"
#include "app/ekranlar/finans/fin_kit.h"
#include "app/ekranlar/finans/finans_yardim.h"
#include "app/ekranlar/finans/finans_yetki.h"
#include "app/ekranlar/finans/ortak/fin_cip.h"
#include "app/ekranlar/finans/ortak/fin_kpi.h"
#include "app/ekranlar/finans/ortak/fin_tarih_kutusu.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QCursor>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QShortcut>
#include <QVBoxLayout>

namespace tarvix {

DpxYaziStili finHucreStili(QRgb renk, int agirlik, qreal boyut) {
    return {.boyut = boyut, .agirlik = agirlik, .renk = QColor::fromRgba(renk)};
}

FinListeEkrani::FinListeEkrani(Kapsayici &oturum, QWidget *ust) : DpxListeEkrani(ust), oturum_(oturum) {
    setFocusPolicy(Qt::StrongFocus);
    engelYeri_ = ustYeri();
    engelYeri_->setVisible(false);
    tazelemeAyarla([this] { tazeleFinans(); });
    connect(&yetkiReddiProvider(oturum), &YetkiReddi::degisti, this, [this] { yenile(); });
}

void FinListeEkrani::showEvent(QShowEvent *olay) {
    DpxListeEkrani::showEvent(olay);
    // The Ctrl+N shortcut set in basligiKoy works only while the focus is inside this screen, so
    // the screen takes it on being shown.
    setFocus();
    if (acilacak_ > 0) {
        // The id is cleared before the deferred call, so showing the screen twice opens the record
        // once. If the screen is hidden or destroyed before that call runs, the request is
        // dropped.
        const qint64 id = std::exchange(acilacak_, 0);
        QPointer<FinListeEkrani> ben(this);
        finSonra(this, [ben, id] {
            if (ben && ben->isVisible())
                ben->acilacakAc(id);
        });
    }
}

void FinListeEkrani::listeyiKur(SayfaliListeTemeli *liste, DpxListeKarti *kart) {
    // filtreleriKur must have set filtreler_, which filtreKokuKur does, before the next line hands
    // it to the card.
    filtreleriKur();
    kart->ustKoy(filtreler_);
    kartKoy(kart);
    connect(liste, &SayfaliListeTemeli::degisti, this, [this] { yenile(); });
}

bool FinListeEkrani::engelCiz(const FinYetki &yetki, std::exception_ptr engel, const QString &gorunmezMetni,
                              const QList<QWidget *> &yerler) {
    const bool engelli = bool(engel);
    // Repeated calls with the same right and the same blocked state leave the header and its
    // buttons standing. Visibility below is set on each call, so newly built areas follow the
    // block too.
    if (cizilenYetki_ != yetki || cizilenEngel_ != engelli) {
        cizilenYetki_ = yetki;
        cizilenEngel_ = engelli;
        basligiKur();
        engelKoy(engel, gorunmezMetni);
    }
    for (QWidget *w : yerler)
        w->setVisible(!engelli);
    kart()->setVisible(!engelli);
    return engelli;
}

bool FinListeEkrani::engelHatasi(std::exception_ptr hata) {
    if (!hata)
        return false;
    const FinHata f = FinHata::den(hata);
    // Only these failures replace the whole list. A 500, a timeout or a 404 with a JSON object
    // gives false; a 404 with a plain page gives true.
    return f.kod() == 403 || f.sunucudaYok();
}

DpxDugme *FinListeEkrani::yeniDugmesi(const QString &etiket, const QString &ipucu, const QString &ad,
                                      std::function<void()> eylem) {
    auto *n = new DpxDugme({.etiket = etiket,
                            .simge = Ikon{0xf067},
                            .birincil = true,
                            .eylem = std::move(eylem),
                            .ipucu = ipucu});
    n->setObjectName(ad);
    return n;
}

// mesgul is held by reference and written later, guarded only by the check that the screen exists,
// so it must live as long as the screen, as a member does. With id 12, true stores 12 and false
// stores 0. When yalnizGorunurken is set, a hidden screen still gets the new value but is not
// redrawn.
std::function<void(bool)> FinListeEkrani::satirIsareti(qint64 &mesgul, qint64 id, bool yalnizGorunurken) {
    QPointer<FinListeEkrani> ben(this);
    return [ben, &mesgul, id, yalnizGorunurken](bool acik) {
        if (!ben)
            return;
        mesgul = acik ? id : 0;
        if (!yalnizGorunurken || ben->isVisible())
            ben->yenile();
    };
}

QString FinListeEkrani::menuSecimi(QMenu &menu) {
    if (menu.isEmpty())
        return QString();
    QPointer<FinListeEkrani> ben(this);
    // exec runs its own event loop, in which this screen can be destroyed. An empty result may
    // mean just that, so a caller must not touch the screen after it.
    const QAction *a = menu.exec(QCursor::pos());
    return a && ben ? a->data().toString() : QString();
}

void FinListeEkrani::tazeleFinans() {
    finTazele(oturum_);
}

QWidget *FinListeEkrani::ustYeri(const QString &ad) {
    auto *w = new QWidget(this);
    if (!ad.isEmpty())
        w->setObjectName(ad);
    // The layout is required: bosalt, engelKoy and cipleriKoy use layout() without a null check.
    dpxDikeyDuzen(w);
    ustuneEkle(w);
    return w;
}

void FinListeEkrani::engelKoy(std::exception_ptr hata, const QString &gorunmezMetni) {
    bosalt(engelYeri_);
    // The test matters because finDurumKarti answers a null error with a loading card.
    if (hata)
        engelYeri_->layout()->addWidget(finDurumKarti(
            hata, [this] { tazeleFinans(); }, gorunmezMetni));
    engelYeri_->setVisible(bool(hata));
}

bool FinListeEkrani::engelVar() const {
    // Right even just after clearing, since finBosalt removes the layout items at once and defers
    // only the widgets' deletion.
    return engelYeri_->layout()->count() > 0;
}

// The export state is read once, when the button is made, so listeyiDisaAktar rebuilds the header
// both when it starts and when it ends.
DpxDugme *FinListeEkrani::disaAktarDugmesi(const QString &ipucu) {
    auto *d = new DpxDugme(
        {.etiket = disaAktariliyor_ ? QStringLiteral("Hazırlanıyor…") : QStringLiteral("Dışa Aktar"),
         .simge = Ikon{0xf6dd},
         .eylem = disaAktariliyor_ ? std::function<void()>() : [this] { disaAktar(); },
         .ipucu = ipucu});
    d->setObjectName(QStringLiteral("disaAktar"));
    d->setEnabled(!disaAktariliyor_);
    return d;
}

QVBoxLayout *FinListeEkrani::filtreKokuKur(const QMargins &kenar, int aralik) {
    filtreler_ = new QWidget;
    filtreler_->setObjectName(QStringLiteral("filtreler"));
    auto *kok = dpxDikeyDuzen(filtreler_, aralik, kenar);
    return kok;
}

void FinListeEkrani::basligiKoy(const QString &anahtar, const QString &altBaslik, QList<QWidget *> eylemler,
                                bool yeniVar, std::function<void()> eylem) {
    baslikKoy(finModulBaslik(oturum_, anahtar, altBaslik, std::move(eylemler)));
    // The old shortcut goes first: two with the same keys in one context are ambiguous and neither
    // would fire activated. It also goes when yeniVar is false, so a lost right takes Ctrl+N away.
    delete kisayol_;
    kisayol_ = nullptr;
    if (!yeniVar)
        return;
    auto *k = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), this);
    k->setContext(Qt::WidgetWithChildrenShortcut);
    connect(k, &QShortcut::activated, this, std::move(eylem));
    kisayol_ = k;
}

// indir is taken by value so that the callable and its captures stay in the coroutine frame during
// the download. A second call while an export runs returns at once.
QCoro::Task<> FinListeEkrani::listeyiDisaAktar(std::function<QCoro::Task<FinDosya>()> indir, QString onek) {
    if (disaAktariliyor_)
        co_return;
    QPointer<FinListeEkrani> ben(this);
    disaAktariliyor_ = true;
    basligiKur();
    QCoro::Task<FinDosya> indirme = indir();
    co_await finListeyiDisaAktar(this, oturum_, std::move(indirme), onek);
    // The screen may have been closed during the download, so no member may be touched before this
    // check.
    if (!ben)
        co_return;
    disaAktariliyor_ = false;
    basligiKur();
}

void FinListeEkrani::tarihKutulariKoy(QLayout *satir, FinTarihAraligi a) {
    // sonu picks the end date, otherwise the start. The callbacks copy sec and temizle because
    // they outlive a, which ends with this function.
    const auto kutu = [&a](bool sonu) {
        auto *k = new FinTarihKutusu({.tarih = sonu ? a.bit : a.bas,
                                      .sec = [sec = a.sec, sonu](const QDate &g) { sec(sonu, g); },
                                      .temizle = [temizle = a.temizle, sonu] { temizle(sonu); },
                                      .yerTutucu = sonu ? a.bitYerTutucu : a.basYerTutucu,
                                      .baslik = sonu ? a.bitBaslik : a.basBaslik});
        k->setObjectName(sonu ? QStringLiteral("bit") : QStringLiteral("bas"));
        k->setFixedWidth(a.genislik);
        return k;
    };
    satir->addWidget(kutu(false));
    satir->addWidget(kutu(true));
}

void FinListeEkrani::cipleriKoy(QWidget *yer, const QList<FinCipTanimi> &cipler, const QString &secili,
                                const std::function<void(const QString &)> &dokun) {
    // Chips are appended without clearing yer, so it must be emptied before a redraw. An empty kod
    // is the "all" chip, named "cip:tumu".
    for (const FinCipTanimi &t : cipler) {
        auto *c = new FinCip({.etiket = t.etiket,
                              .sayi = t.sayi,
                              .secili = secili == t.kod,
                              .vurgu = t.renk,
                              .dokun =
                                  [dokun, k = t.kod] {
                                      dokun(k);
                                  }},
                             yer);
        c->setObjectName(QStringLiteral("cip:") + (t.kod.isEmpty() ? QStringLiteral("tumu") : t.kod));
        yer->layout()->addWidget(c);
    }
}

bool FinListeEkrani::kutularDegisti(QWidget *yer, QString &cizilenImza, const Json &imza) {
    // Even a null value dumps as "null", so the first call with an empty cizilenImza returns true.
    // After true the area is empty and the caller must fill it.
    const QString yeni = QString::fromStdString(imza.dump());
    if (yeni == cizilenImza)
        return false;
    cizilenImza = yeni;
    bosalt(yer);
    return true;
}

void FinListeEkrani::kutulariKoy(QWidget *yer, QList<QWidget *> kutular) {
    yer->layout()->addWidget(new FinKpiSirasi(std::move(kutular), 220, yer));
}

void FinListeEkrani::bosalt(QWidget *w) {
    finBosalt(w);
}

} // namespace tarvix
