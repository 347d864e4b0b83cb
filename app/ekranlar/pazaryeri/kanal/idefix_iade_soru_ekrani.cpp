/*
 * Draws the idefix returns tab and runs the dialogs that write from it. ciz rebuilds the cards
 * from the controller, and the controller's change signal reaches it through cizBekle. Row actions
 * and the sync pass through satirIsi to the controller's yaz. The rejection and creation windows
 * run under a lock that red and olustur take first; they write through pencereYaz, and their
 * answer tells pencereCalistir whether to read the list again before it gives the lock back.
 * Coroutines hold widgets by QPointer, as a window can go while they wait. The idf functions at
 * the end lend the local helpers to other sources.
 */
#include "app/ekranlar/pazaryeri/kanal/idefix_iade_soru_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/api_zarf.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_iade_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_form_kaydi.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_okumasi.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_sekme_yerleri.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// One colour makes both parts: as it is for the text, and passed through saydam with 0x1F for the
// ground.
DpxPill *pill(const QString &metin, QRgb renk, QWidget *ust) {
    return new DpxPill(
        {.metin = metin, .arka = QColor::fromRgba(Tema::saydam(renk, 0x1F)), .yazi = QColor::fromRgba(renk)},
        ust);
}

// A red error band; hidden while it has no text.
QLabel *hataBandi(QWidget *ust) {
    QLabel *l = kanalYazi({}, 13, P::kirmizi600, ust, QFont::Medium);
    l->setContentsMargins(12, 8, 12, 8);
    // A plain label paints no ground of its own; without this the palette colour set below would
    // not show.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor::fromRgba(P::kirmizi50));
    l->setPalette(p);
    l->hide();
    return l;
}

// Text and visibility change together, so passing an empty text is the way to clear a band and
// give its room back to the layout.
void bantAyarla(QLabel *bant, const QString &metin) {
    bant->setText(metin);
    bant->setVisible(!metin.isEmpty());
}

// A multi-line field that cuts input beyond its limit.
QPlainTextEdit *cokSatirli(const QString &ipucu, const QString &anahtar, int enCok, int satir, QWidget *ust) {
    auto *e = new QPlainTextEdit(ust);
    e->setObjectName(anahtar);
    e->setPlaceholderText(ipucu);
    // Tab moves on to the next field instead of typing a tab character into the text.
    e->setTabChangesFocus(true);
    const int satirYuksekligi = e->fontMetrics().lineSpacing();
    // The field may grow by two lines over the asked number. With a line spacing of 18 and satir 3
    // it is at least 18 * 3 + 16 = 70 and at most 18 * 5 + 16 = 106 high.
    e->setMinimumHeight(satirYuksekligi * satir + 16);
    e->setMaximumHeight(satirYuksekligi * (satir + 2) + 16);
    // The field is also the connection's context, so the lambda cannot run after the field is
    // gone.
    QObject::connect(e, &QPlainTextEdit::textChanged, e, [e, enCok] {
        const QString m = e->toPlainText();
        if (m.size() > enCok) {
            // Setting the text fires textChanged again. With enCok 1000 and a paste that makes
            // 1200, the first call keeps 1000; the nested call finds 1000, which is not over the
            // limit, and stops there.
            e->setPlainText(m.left(enCok));
            // Replacing the whole text puts the cursor at the start, so without this further
            // typing would go in front of it.
            e->moveCursor(QTextCursor::End);
        }
    });
    return e;
}

// The tab's lock is taken before the confirmation and given back to the write synchronously, so
// nothing else can start in between; it ends after the reload.
QCoro::Task<> satirIsiCalistir(QPointer<IdefixIadelerSekmesi> ekran, IdfIadeYazimi y, bool sor) {
    if (!ekran)
        co_return;
    QCoro::Task<bool> izin = kanalKilitliOnay(
        ekran.data(), &ekran->denetleyici(), sor, y.yazim.onayBaslik, y.yazim.onayDugme,
        {.metin = y.yazim.onayMetin, .maddeler = y.yazim.maddeler, .tehlike = y.yazim.tehlike});
    const bool devam = co_await std::move(izin);
    if (!devam || !ekran)
        co_return;
    // Copied before y is moved into yaz, because the title is needed once more for the result.
    const QString baslik = y.yazim.basarisizBaslik;
    QCoro::Task<std::optional<KanalYazimSonucu>> is = ekran->denetleyici().yaz(std::move(y));
    const std::optional<KanalYazimSonucu> s = co_await std::move(is);
    // None means that another action was running and nothing was written, so there is no result to
    // show.
    if (!s)
        co_return;
    QCoro::Task<> goster = kanalSonucuGoster(ekran.data(), *s, baslik);
    co_await std::move(goster);
}

// ekran is used at once without a test. That holds because a QCoro task starts running when it is
// called and the button's lambda tests its pointer just before the call; a new caller must do the
// same.
QCoro::Task<> ayniyiGonder(QPointer<IdefixIadelerSekmesi> ekran, QString anahtar) {
    QCoro::Task<std::optional<KanalYazimSonucu>> is = ekran->denetleyici().ayniyiGonder(std::move(anahtar));
    const std::optional<KanalYazimSonucu> s = co_await std::move(is);
    if (!s)
        co_return;
    QCoro::Task<> goster = kanalSonucuGoster(ekran.data(), *s, QStringLiteral("Yapılamadı"));
    co_await std::move(goster);
}

// A window under the lock: the list is read again only when it answers true.
QCoro::Task<> pencereCalistir(QPointer<IdefixIadelerSekmesi> ekran,
                              QCoro::Task<std::optional<bool>> pencere) {
    const std::optional<bool> s = co_await std::move(pencere);
    if (!ekran)
        co_return;
    // A dismissed window gives nullopt and a write that ended without a sure success gives false;
    // both skip the read and go straight on to the unlocking.
    if (s && *s) {
        QCoro::Task<> t = ekran->denetleyici().yukle();
        co_await std::move(t);
        if (!ekran)
            co_return;
    }
    // Given back after the reload, so no action can start on rows the write has already changed.
    ekran->denetleyici().kilidiBirak();
}

QString eylemEtiketi(IdfIadeEylem e) {
    switch (e) {
    case IdfIadeEylem::teslim:
        return QStringLiteral("Teslim Alındı");
    case IdfIadeEylem::onayla:
        return QStringLiteral("Onayla");
    case IdfIadeEylem::red:
        return QStringLiteral("Red talebi");
    case IdfIadeEylem::depo:
        return QStringLiteral("Depoya Geri Al");
    }
    return {};
}

// An open write is known by its path, not by its action, so the name in the notice is found from
// the path.
QString acikAdi(const QString &yol) {
    return kanalYazimAdi(yol, {{u"/teslim-alindi", QStringLiteral("Teslim alındı bildirimi")},
                               {u"/onayla", QStringLiteral("İade onayı")},
                               {u"/depoya-al", QStringLiteral("Depoya geri alma")},
                               {u"/senkron", QStringLiteral("İade senkronu")}});
}

} // namespace

IdefixIadelerSekmesi::IdefixIadelerSekmesi(Kapsayici &oturum, QWidget *ust)
    : QWidget(ust), d_(new IdefixIadeDenetleyici(oturum, this)) {
    setObjectName(QStringLiteral("idf-iadeler"));
    eski_ = hataBandi(this);
    // The band must exist before the skeleton, which takes it as an argument. The lambda for
    // loading again reads d_ only when it is called.
    iskelet_ = kanalSekmeIskeleti(this, eski_, [this] { QCoro::Task<> t = d_->yukle(); });
    QWidget *icerik = iskelet_.icerik;
    QVBoxLayout *ic = iskelet_.ic;
    auto *kutular = new QWidget(icerik);
    auto *kd = new SarmaliDuzen(10, 10, false, kutular);
    // The order of these boxes is a contract with ciz, which fills kutular_ by index from its own
    // list of keys. A box added, removed or moved here needs the same change there.
    static const struct {
        const char *baslik, *anahtar;
        Ikon simge;
        DpxRenk::Ton ton;
    } kKutular[] = {{"Onayınızı bekleyen", "bekleyen", Ikon{0xf254}, DpxRenk::amber},
                    {"Size geliyor", "yolda", Ikon{0xf4df}, DpxRenk::mavi},
                    {"Onaylanan", "onaylanan", Ikon{0xf00c}, DpxRenk::yesil},
                    {"Reddedilen / red talebi", "reddedilen", Ikon{0xf05e}, DpxRenk::kirmizi}};
    for (const auto &k : kKutular) {
        auto *kpi =
            new DpxKpi({.simge = k.simge, .ton = k.ton, .baslik = QString::fromUtf8(k.baslik)}, kutular);
        kpi->setFixedWidth(230);
        kpi->setObjectName(QStringLiteral("ia-ozet-") + QString::fromLatin1(k.anahtar));
        kd->addWidget(kpi);
        kutular_ << kpi;
    }
    ic->addWidget(kutular);

    const auto [kartIci, k] = kanalFiltreKarti();
    QHBoxLayout *arac =
        kanalAracSatiri(QStringLiteral("Sipariş no, müşteri, barkod"), QStringLiteral("ia-ara"), 260,
                        [this](const QString &m) { d_->aramaYaz(m); });
    QList<DpxSecenek<QString>> filtreler;
    for (const auto &[deger, etiket] : idfIadeFiltreleri())
        filtreler.append({deger, etiket});
    auto *filtre = new DpxSecici<QString>(
        QString(), filtreler, [this](const QString &f) { d_->filtreSec(f); }, kartIci);
    filtre->setObjectName(QStringLiteral("ia-filtre"));
    filtre->setFixedWidth(190);
    arac->addWidget(filtre);
    arac->addStretch(1);
    yenile_ = kanalYenileDugmesi(d_, QStringLiteral("ia-yenile"));
    arac->addWidget(yenile_);
    // The sync takes the road of a row write, with its lock and its result message, but false
    // leaves out the question before it.
    senkron_ = kanalSenkronDugmesi(QStringLiteral("İadeleri Senkronla"), QStringLiteral("ia-senkron"),
                                   [this] { satirIsi(idfIadeSenkronYazimi(), false); });
    arac->addWidget(senkron_);
    olustur_ = new DpxDugme({.etiket = QStringLiteral("İade talebi aç"),
                             .simge = Ikon{0xf067},
                             .birincil = true,
                             .eylem = [this] {
                                 olustur();
                             }});
    olustur_->setObjectName(QStringLiteral("ia-olustur"));
    olustur_->setToolTip(QStringLiteral("Müşteri iade kodu almadan ürünü gönderdiyse"));
    arac->addWidget(olustur_);
    k->addLayout(arac);
    senkronSatiri_ = kanalYazi({}, 12, P::gri500, kartIci);
    k->addWidget(senkronSatiri_);
    ic->addWidget(new DpxKart(kartIci));

    yerler_ = kanalListeYerleri(iskelet_, Ikon{0xf0e2}, QStringLiteral("İade yok."));

    connect(d_, &IdefixIadeDenetleyici::degisti, this, &IdefixIadelerSekmesi::cizBekle);
    connect(d_, &KanalSekmeDenetleyici::bekleyenDegisti, this, &IdefixIadelerSekmesi::bekleyenDegisti);
    // The first drawing gives the tab its starting state. The signals are connected before the
    // load below, which starts at once, so none of its changes is missed.
    ciz();
    QCoro::Task<> t = d_->yukle();
}

// The cards are drawn after the event that changed them, never inside a card button's own click:
// the drawing deletes the cards, the clicked button with them.
void IdefixIadelerSekmesi::cizBekle() {
    sonrakiCizim_.iste(this, [this] { ciz(); });
}

IdefixIadelerSekmesi::~IdefixIadelerSekmesi() = default;

void IdefixIadelerSekmesi::satirIsi(IdfIadeYazimi y, bool sor) {
    // The task object goes at the end of this function, yet the work does not: a QCoro coroutine
    // starts at once and runs on without it.
    QCoro::Task<> t = satirIsiCalistir(this, std::move(y), sor);
}

void IdefixIadelerSekmesi::red(const IdfIadeSatiri &s) {
    // The lock has to come first: the window's task is an argument of the call below, and building
    // that argument already starts opening the window. When the lock is refused, no window opens.
    if (!d_->kilitAl())
        return;
    QCoro::Task<> t = pencereCalistir(this, idfRedPenceresi(this, *d_, s.satirId, s.baslik));
}

void IdefixIadelerSekmesi::olustur() {
    if (!d_->kilitAl())
        return;
    // As in red, the window is already on its way when pencereCalistir begins, and that function
    // gives the lock back.
    QCoro::Task<> t = pencereCalistir(this, idfIadeOlusturPenceresi(this, *d_));
}

// Returns early when the tab's head says there is no content to show; the cards of the last
// drawing are then left as they were. Otherwise counts, buttons, cards and open notices are all
// set from the controller's present state.
void IdefixIadelerSekmesi::ciz() {
    if (!idfSekmeBasi(iskelet_, eski_, *d_))
        return;
    const bool yazabilir = d_->yazabilir();
    // Read once, so all the buttons of one drawing agree. They do not follow the lock by
    // themselves: it takes another drawing to enable them again.
    const bool mesgul = d_->mesgul();
    // Must match the boxes made in the constructor in order and number: kutular_[0] gets
    // "bekleyen", kutular_[3] gets "reddedilen".
    static const char *kOzet[] = {"bekleyen", "yolda", "onaylanan", "reddedilen"};
    for (int i = 0; i < kutular_.size(); ++i)
        kutular_[i]->degerAyarla(QLocale(QLocale::Turkish).toString(d_->ozet(kOzet[i])),
                                 QStringLiteral("satır"));
    // Refreshing is a read, so a running load bars it but the lock does not.
    yenile_->setEnabled(!d_->yukleniyor());
    // Without the right to write, this button and the creation button vanish; with it, a held lock
    // merely greys them out.
    senkron_->setVisible(yazabilir);
    senkron_->setEnabled(!mesgul);
    senkron_->setEtiket(mesgul ? QStringLiteral("Bekleyin") : QStringLiteral("İadeleri Senkronla"));
    olustur_->setVisible(yazabilir);
    olustur_->setEnabled(!mesgul);
    const QString son = d_->sonSenkron();
    senkronSatiri_->setText(
        QStringLiteral("Son senkron: ") + (son.isEmpty() ? QStringLiteral("henüz yok") : azTarih(son)) +
        QStringLiteral(
            " · Onaylanan iade siparişin kârından düşer (sevkiyatın tüm kalemleri iadeyse sipariş \"İade\" "
            "görünür). İade ürün depoya otomatik eklenmez: sağlamsa Depoya Geri Al."));

    dpxDuzeniBosalt(yerler_.listeDuzeni);
    const QList<IdfIade> iadeler = d_->iadeler();
    yerler_.bos->setVisible(iadeler.isEmpty());
    // Built while hidden and shown once: each card added to a shown list would be shown on its
    // own later, each time laying the whole list out again.
    yerler_.liste->hide();
    QPointer<IdefixIadelerSekmesi> ben(this);
    for (const IdfIade &iade : iadeler) {
        // Filled without a parent and handed to its DpxKart at the end of the pass.
        auto *kart = new QWidget;
        auto *kk = dpxDikeyDuzen(kart, 8, {16, 12, 16, 12});
        auto *ust = new QHBoxLayout;
        // Order 1001 with claim 55 starts as "#1001 · iade 55 · " and the customer follows. The
        // date brings its own separator, so a missing date leaves none dangling.
        QString bas = QStringLiteral("#") + iade.orderNumber + QStringLiteral(" · iade ") + iade.claimId +
                      QStringLiteral(" · ") + iade.musteriAd;
        if (!iade.iadeTarih.isEmpty())
            bas += QStringLiteral(" · ") + azTarih(iade.iadeTarih);
        ust->addWidget(kanalYazi(bas, 14, P::gri900, kart, QFont::DemiBold), 1);
        // Three cases: a tracking number shows as a button or as text, without one the return code
        // stands in its place, and with neither the heading has the line to itself.
        if (!iade.kargoTakipNo.isEmpty()) {
            const QString metin = iade.kargoFirma + u' ' + iade.kargoTakipNo;
            // A tracking address opens only when the web layer accepts it; a refused one is text.
            if (!iade.kargoTakipUrl.isEmpty() && pzmWebAcilabilir(iade.kargoTakipUrl)) {
                // The click comes after this drawing's list is gone, so the button keeps its own
                // copy of the address.
                const QString url = iade.kargoTakipUrl;
                auto *b = new DpxDugme({.etiket = metin, .simge = Ikon{0xf0d1}, .eylem = [url] {
                                            pzmWebAc(url);
                                        }});
                b->setObjectName(QStringLiteral("ia-takip-") + iade.claimId);
                ust->addWidget(b);
            } else {
                ust->addWidget(kanalYazi(metin, 12, P::gri700, kart));
            }
        } else if (!iade.kargoKey.isEmpty()) {
            ust->addWidget(kanalYazi(QStringLiteral("İade kodu: ") + iade.kargoKey, 12, P::gri500, kart));
        }
        kk->addLayout(ust);
        for (const IdfIadeSatiri &s : iade.kalemler) {
            // One item is a row of four columns: product, reasons, state and buttons. Their
            // stretch factors are 3, 3, 2 and 3, so of spare room the state column gets 2 parts in
            // 11.
            auto *satir = new QWidget(kart);
            satir->setObjectName(QStringLiteral("ia-satir-") + s.satirId);
            auto *sd = dpxYatayDuzen(satir, 14, {0, 6, 0, 0});
            auto *urun = new QVBoxLayout;
            QLabel *baslik = kanalYazi(s.baslik.isEmpty() ? QStringLiteral("—") : s.baslik, 13, P::gri900,
                                       satir, QFont::Medium);
            // Room for two lines at most: with a line spacing of 17 the limit is 17 * 2 + 2 = 36,
            // so a long product title cannot stretch the row.
            baslik->setMaximumHeight(baslik->fontMetrics().lineSpacing() * 2 + 2);
            urun->addWidget(baslik);
            QString alt = QStringLiteral("Barkod: ") + s.barkod;
            // Tests whether an amount is present, not its value, so an amount of 0 is still shown.
            if (s.tutar)
                alt += QStringLiteral(" · ") + azPara(*s.tutar);
            urun->addWidget(kanalYazi(alt, 12, P::gri500, satir));
            // The columns end in a stretch, which keeps a short one's lines at the top instead of
            // spreading them over the height of the tallest.
            urun->addStretch(1);
            sd->addLayout(urun, 3);
            auto *sebep = new QVBoxLayout;
            // The order is fixed as customer, seller, platform, and an empty reason adds no line.
            for (const auto &[etiket, deger] : {std::pair{QStringLiteral("Müşteri"), s.musteriSebep},
                                                std::pair{QStringLiteral("Satıcı"), s.saticiSebep},
                                                std::pair{QStringLiteral("idefix"), s.platformSebep}})
                if (!deger.isEmpty())
                    sebep->addWidget(kanalYazi(etiket + QStringLiteral(": ") + deger, 12, P::gri700, satir));
            if (!s.musteriNot.isEmpty()) {
                QLabel *n = kanalYazi(u'"' + s.musteriNot + u'"', 12, P::gri500, satir);
                QFont f = n->font();
                f.setItalic(true);
                n->setFont(f);
                sebep->addWidget(n);
            }
            if (!s.redTalepNot.isEmpty())
                sebep->addWidget(
                    kanalYazi(QStringLiteral("Red talebi: ") + s.redTalepNot, 12, P::kirmizi600, satir));
            sebep->addStretch(1);
            sd->addLayout(sebep, 3);
            auto *durum = new QVBoxLayout;
            auto *piller = new QHBoxLayout;
            // When the label is empty the raw status is shown instead. The colour goes by the raw
            // status in both cases, so a changed label cannot change it.
            piller->addWidget(
                pill(s.durumEtiket.isEmpty() ? s.durum : s.durumEtiket, idfIadeDurumRengi(s.durum), satir));
            if (s.tartismali)
                piller->addWidget(pill(QStringLiteral("tartışmalı"), P::kirmizi600, satir));
            piller->addStretch(1);
            durum->addLayout(piller);
            // The date of the automatic approval is shown in this one state; in another, a date
            // still in the record is left out.
            if (s.durum == u"waiting_vendor_approve" && !s.otomatikOnayTarih.isEmpty())
                durum->addWidget(kanalYazi(QStringLiteral("Otomatik onay: ") + azTarih(s.otomatikOnayTarih),
                                           11, P::gri500, satir));
            if (!s.stogaEklendiAt.isEmpty())
                durum->addWidget(
                    kanalYazi(QStringLiteral("Depoya alındı"), 12, P::yesil700, satir, QFont::Medium));
            durum->addStretch(1);
            sd->addLayout(durum, 2);
            auto *dugmeler = new QHBoxLayout;
            dugmeler->addStretch(1);
            // idfIadeEylemleri decides from the row and the right to write what is offered; this
            // loop gives each action its button, handler and enabled state.
            for (const IdfIadeEylem e : idfIadeEylemleri(s, yazabilir)) {
                // The handler runs long after this drawing, so it owns a copy of the row rather
                // than a reference into the local list.
                const IdfIadeSatiri kopya = s;
                auto *b = new DpxDugme({.etiket = eylemEtiketi(e),
                                        .birincil = e == IdfIadeEylem::onayla,
                                        .eylem =
                                            [ben, kopya, e] {
                                                // The tab is reached through the weak pointer, which
                                                // is empty once the tab has been destroyed.
                                                if (!ben)
                                                    return;
                                                switch (e) {
                                                case IdfIadeEylem::teslim:
                                                    return ben->satirIsi(idfTeslimYazimi(kopya), true);
                                                case IdfIadeEylem::onayla:
                                                    return ben->satirIsi(idfOnaylaYazimi(kopya), true);
                                                case IdfIadeEylem::red:
                                                    // No question is asked here, because the rejection
                                                    // window asks its own in onaylaVeYaz before it
                                                    // sends.
                                                    return ben->red(kopya);
                                                case IdfIadeEylem::depo:
                                                    return ben->satirIsi(idfDepoYazimi(kopya), true);
                                                }
                                            }},
                                       satir);
                b->setObjectName(idfIadeEylemAnahtari(e, s.satirId));
                // Taking stock back needs a matched stock card as well as a free lock. With the
                // lock free and stokEsli false, this button alone is off while the row's other
                // actions stay on, and its tooltip says why.
                b->setEnabled(!mesgul && (e != IdfIadeEylem::depo || s.stokEsli));
                if (e == IdfIadeEylem::teslim)
                    b->setToolTip(QStringLiteral("İade ürün deponuza ulaştı"));
                if (e == IdfIadeEylem::depo)
                    b->setToolTip(s.stokEsli ? QStringLiteral("1 adet depoya geri eklenir")
                                             : QStringLiteral("Barkod stok kartına eşli değil"));
                dugmeler->addWidget(b);
            }
            sd->addLayout(dugmeler, 3);
            kk->addWidget(satir);
        }
        yerler_.listeDuzeni->addWidget(new DpxKart(kart));
    }
    // Shown after the last card is in. With no returns the list stays hidden and the empty notice
    // stands in its place.
    yerler_.liste->setVisible(!iadeler.isEmpty());

    dpxDuzeniBosalt(yerler_.acikDuzeni);
    // Drawn from the open writes and not from the rows, so a notice stays in sight even when the
    // filter or the search leaves its return out of the list.
    for (const IdefixIadeDenetleyici::AcikYazim &a : d_->acikYazimlar()) {
        QString metin = acikAdi(a.yol) + QStringLiteral(": sonuç belirsiz");
        // The row's id may stand under either name; when both come out empty, as for a write that
        // is not about one row, the notice leaves that part out.
        const QString satir = azS(azAlan(a.govde, "satirlar")) + azS(azAlan(a.govde, "satir_id"));
        if (!satir.isEmpty())
            metin += QStringLiteral(" (satır ") + satir + u')';
        metin += QStringLiteral(". Listeyi yenileyip bakın; işlenmediyse aynısını gönderin.");
        // Both handlers below outlive the loop variable, so they capture this copy of the key.
        const QString anahtar = a.anahtar;
        const KanalAcikSatir r = kanalAcikSatir(
            yerler_.acik, yerler_.acikDuzeni, metin, QStringLiteral("ia"), anahtar,
            [ben, anahtar] {
                if (ben)
                    QCoro::Task<> t = ayniyiGonder(ben, anahtar);
            },
            [ben, anahtar] {
                if (ben)
                    QCoro::Task<> t = ben->denetleyici().islendiSay(anahtar);
            });
        // Sending again and marking as done both wait for the lock, like the row actions above.
        r.ayni->setEnabled(!mesgul);
        r.islendi->setEnabled(!mesgul);
    }
    yerler_.acik->setVisible(yerler_.acikDuzeni->count() > 0);
}

namespace {

// What the two write windows' bodies share: the controller and the window's state, busy while
// the write goes; a body that draws its own controls from it redraws in gonderimDegisti.
class YazimGovdesi : public QWidget {
public:
    // Held as a reference, so the controller must outlive every window opened on it.
    explicit YazimGovdesi(IdefixIadeDenetleyici &d) : d_(d) {}
    virtual void gonderimDegisti() {}
    // Something typed or chosen that closing the window would drop.
    virtual bool kirli() const = 0;
    // Called once the window exists, since the state belongs to the window and not to the body.
    // The connection has the body as its context and ends with it.
    void durumAyarla(DpxFormDurumu *durum) {
        durum_ = durum;
        connect(durum, &DpxFormDurumu::mesgulDegisti, this, [this] { gonderimDegisti(); });
    }
    // A body without a state, or whose state is already gone, counts as not sending.
    bool gonderiyor() const { return durum_ && durum_->mesgul(); }
    IdefixIadeDenetleyici &d_;

private:
    QPointer<DpxFormDurumu> durum_;
};

// Confirms, then writes through the window's own path on the window's one save; a failure leaves
// the window open to try again, any other answer closes it and is shown over the window below.
QCoro::Task<> onaylaVeYaz(QPointer<YazimGovdesi> g, QPointer<DpxFormPenceresi> p, IdfIadeYazimi y,
                          QString onayMetni) {
    // The text comes from the caller and not from the write: the rejection passes the row's title,
    // the creation the write's own confirmation text. The red style is used for both.
    QCoro::Task<bool> onay = dpxOnay(g, y.yazim.onayBaslik, y.yazim.onayDugme,
                                     {.metin = onayMetni, .maddeler = y.yazim.maddeler, .tehlike = true});
    const bool evet = co_await std::move(onay);
    // The question can stay open for long; by its answer the body or the window may have been
    // destroyed.
    if (!g || !p || !evet)
        co_return;
    const QString baslik = y.yazim.basarisizBaslik;
    // Taken out of g here, so the write below works with the controller and its own copy of y and
    // never touches the body again.
    IdefixIadeDenetleyici *d = &g->d_;
    std::function<QCoro::Task<KanalYazimSonucu>()> yazim = [d, y] {
        return d->pencereYaz(y);
    };
    QCoro::Task<std::optional<KanalYazimSonucu>> kayit = kanalKaydet(p->durum(), std::move(yazim));
    const std::optional<KanalYazimSonucu> yanit = co_await std::move(kayit);
    if (!g || !p || !yanit)
        co_return;
    const KanalYazimSonucu s = *yanit;
    if (s.sonuc == KanalSonuc::hata) {
        QCoro::Task<> h = dpxHata(g, baslik, s.metin);
        co_await std::move(h);
        co_return;
    }
    // The parent must be read before bitir closes the window. The result message then hangs on the
    // window below, not on the one that is going away.
    QWidget *ust = p->parentWidget();
    QPointer<QWidget> baglam(ust ? ust->window() : nullptr);
    // Answers true for a sure success alone. An open outcome closes the window with false, and
    // pencereCalistir then does not read the list.
    p->bitir(s.sonuc == KanalSonuc::tamam);
    QCoro::Task<> goster = kanalSonucuGoster(baglam, s, baslik);
    co_await std::move(goster);
}

// Opens a write window in the editor frame: it cannot be closed while it sends (or asks to), and
// asks before typed input goes; nullopt when it was dismissed.
QCoro::Task<std::optional<bool>> yazimPenceresiAc(QWidget *baglam, DpxFormPenceresi *pencere,
                                                  QPointer<YazimGovdesi> g) {
    // The body is held weakly, so once it is gone the window has nothing to ask about.
    pencere->kirliIslevAyarla([g] { return g && g->kirli(); });
    if (g)
        g->durumAyarla(&pencere->durum());
    QCoro::Task<QVariant> ac = formPenceresiAc(baglam, pencere);
    const QVariant sonuc = co_await std::move(ac);
    // An invalid value is a dismissal; a valid false is a write that ended without a sure success.
    // Turning both into false would lose that difference.
    if (!sonuc.isValid())
        co_return std::nullopt;
    co_return sonuc.toBool();
}

// The rejection window's body: the server's reasons, the description and the image addresses.
class RedGovdesi : public YazimGovdesi {
public:
    RedGovdesi(IdefixIadeDenetleyici &d, QString satirId, QString baslik)
        : YazimGovdesi(d), satirId_(std::move(satirId)), baslik_(std::move(baslik)) {
        auto *dz = dpxDikeyDuzen(this, 12);
        hata_ = hataBandi(this);
        dz->addWidget(hata_);
        sebep_ =
            new DpxSecici<qint64>(qint64(0), {{0, QStringLiteral("Yükleniyor")}}, [this](const qint64 &id) {
                // 0 is the id of the placeholder entries. Going back to "Seçin" therefore clears
                // the reason instead of storing 0.
                sebepId_ = id > 0 ? std::optional(id) : std::nullopt;
            });
        sebep_->setObjectName(QStringLiteral("ir-sebep"));
        dz->addWidget(new DpxAlan(QStringLiteral("Red sebebi"), true, sebep_));
        aciklama_ = cokSatirli(QStringLiteral("Ürünün durumu, eksik/hasar bilgisi"),
                               QStringLiteral("ir-aciklama"), 1000, 3, this);
        dz->addWidget(new DpxAlan(QStringLiteral("Açıklama"), true, aciklama_));
        gorsel_ = cokSatirli(QStringLiteral("https://"), QStringLiteral("ir-gorsel"), 6000, 2, this);
        dz->addWidget(new DpxAlan(
            QStringLiteral("Görsel adresleri"), false, gorsel_,
            QStringLiteral("İsteğe bağlı, her satıra bir https adresi (en fazla 10). Red talebini "
                           "idefix inceler; karar idefix'indir.")));
    }
    void sebepleriKoy(const QList<Json> &sebepler) {
        // The 0 entry stays in front of the server's reasons, so the first of them is not taken
        // for a choice the user never made.
        QList<DpxSecenek<qint64>> l{{0, QStringLiteral("Seçin")}};
        for (const Json &j : sebepler)
            l.append({idfIadeSebepId(azAlan(j, "id")), azS(azAlan(j, "ad"))});
        sebep_->setOgeler(l);
    }
    void sebepHatasi(const QString &metin) {
        // The list is left with the 0 entry alone, so no reason can be chosen in this window any
        // more; the reasons are read once, when it opens.
        sebep_->setOgeler({{0, QStringLiteral("Sebepler alınamadı")}});
        bantAyarla(hata_, metin);
    }
    IdfRedGirdisi girdi() const {
        return {satirId_, sebepId_, aciklama_->toPlainText(), gorsel_->toPlainText()};
    }
    void hataGoster(const QString &m) { bantAyarla(hata_, m); }
    bool kirli() const override {
        // The texts are not trimmed here: a single space in the description is enough for the
        // window to ask before it closes.
        return sebepId_ || !aciklama_->toPlainText().isEmpty() || !gorsel_->toPlainText().isEmpty();
    }
    QString satirId_, baslik_;

private:
    QLabel *hata_;
    DpxSecici<qint64> *sebep_;
    QPlainTextEdit *aciklama_, *gorsel_;
    std::optional<qint64> sebepId_;
};

// The client is a parameter by value, so the read does not lean on the window. If the window was
// closed meanwhile, g is empty and the answer is dropped.
QCoro::Task<> sebepleriAl(QPointer<RedGovdesi> g, KanalIstemci istemci) {
    QCoro::Task<KanalOkumasi> t = kanalOku(istemci, QStringLiteral("/kanal-idefix/iade/red-sebepleri"));
    KanalOkumasi okunan = co_await std::move(t);
    if (!g)
        co_return;
    if (okunan.veri)
        g->sebepleriKoy(azL(azAlan(*okunan.veri, "sebepler")));
    else
        g->sebepHatasi(okunan.hata);
}

QCoro::Task<> redGonder(QPointer<RedGovdesi> g, QPointer<DpxFormPenceresi> p) {
    if (!g || g->gonderiyor())
        co_return;
    // Taken once, so what was checked is what goes out, even if a field changes while the question
    // is open.
    const IdfRedGirdisi girdi = g->girdi();
    const QString hata = idfRedDenetle(girdi);
    // Set even when the check finds nothing, which clears the message of an earlier try.
    g->hataGoster(hata);
    if (!hata.isEmpty())
        co_return;
    QCoro::Task<> t = onaylaVeYaz(g.data(), p, idfRedYazimi(girdi), g->baslik_);
    co_await std::move(t);
}

} // namespace

QCoro::Task<std::optional<bool>> idfRedPenceresi(QWidget *baglam, IdefixIadeDenetleyici &d, QString satirId,
                                                 QString baslik) {
    auto *govde = new RedGovdesi(d, std::move(satirId), std::move(baslik));
    QPointer<RedGovdesi> g(govde);
    auto *pencere = new DpxFormPenceresi({.baslik = QStringLiteral("İade red talebi"),
                                          .govde = govde,
                                          .enFazlaGenislik = 500,
                                          .birincilEtiket = QStringLiteral("Red talebini gönder"),
                                          .mesgulEtiket = QStringLiteral("Gönderiliyor")});
    pencere->setObjectName(QStringLiteral("ir-pencere"));
    // The save handler holds the body and the window weakly; a strong hold is not needed, as the
    // pointers are tested after each wait.
    QPointer<DpxFormPenceresi> p(pencere);
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, pencere,
                     [g, p] { QCoro::Task<> t = redGonder(g, p); });
    // Started before the window opens and not waited for. The window shows at once with
    // "Yükleniyor", and the reasons replace that entry when they arrive.
    QCoro::Task<> okuma = sebepleriAl(g, d.istemci());
    QCoro::Task<std::optional<bool>> ac = yazimPenceresiAc(baglam, pencere, govde);
    const std::optional<bool> sonuc = co_await std::move(ac);
    co_return sonuc;
}

namespace {

// The creation window's body: the shipment number and its fetch, then the items, the reason,
// the profile and the note of the fetched shipment.
class OlusturGovdesi : public YazimGovdesi {
public:
    explicit OlusturGovdesi(IdefixIadeDenetleyici &d) : YazimGovdesi(d) {
        auto *dz = dpxDikeyDuzen(this, 12);
        dz->addWidget(kanalYazi(
            QStringLiteral("Müşteri iade kodu almadan ürünü deponuza gönderdiyse gelen kalemleri seçin. "
                           "idefix'te iade talebi açılır; ardından İadeler sekmesinden \"Teslim Alındı\" ve "
                           "onay/red yapılır."),
            12, P::gri500, this));
        hata_ = hataBandi(this);
        dz->addWidget(hata_);
        auto *satir = new QHBoxLayout;
        no_ = new DpxGirdi({.ipucu = QStringLiteral("Siparişler listesindeki no"), .enter = [this] {
                                getirBaslat();
                            }});
        no_->setObjectName(QStringLiteral("io-no"));
        satir->addWidget(new DpxAlan(QStringLiteral("Sevkiyat no"), true, no_), 3);
        getir_ = new DpxDugme({.etiket = QStringLiteral("Getir"), .eylem = [this] {
                                   getirBaslat();
                               }});
        getir_->setObjectName(QStringLiteral("io-getir"));
        satir->addWidget(getir_, 2, Qt::AlignBottom);
        dz->addLayout(satir);
        // Holds everything that depends on the fetched shipment, so ciz can empty and refill it
        // without touching the number field above.
        bilgiAlani_ = new QWidget(this);
        bilgiDuzeni_ = dpxDikeyDuzen(bilgiAlani_, 10);
        dz->addWidget(bilgiAlani_);
    }
    void getirBaslat();
    void gonderimDegisti() override { ciz(); }
    // The fetch button is brought up to date first; the shipment's part is then thrown away and
    // built again from girdi. Since the choices live in girdi and not in the controls, a new
    // drawing keeps them.
    void ciz() {
        // A fetch resets girdi, so it must not start while that input is being sent.
        getir_->setEnabled(!getiriyor && !gonderiyor());
        getir_->setEtiket(getiriyor ? QStringLiteral("Getiriliyor") : QStringLiteral("Getir"));
        dpxDuzeniBosalt(bilgiDuzeni_);
        if (!girdi.bilgi)
            return;
        const IdfOlusturBilgi &b = *girdi.bilgi;
        bilgiDuzeni_->addWidget(kanalYazi(QStringLiteral("#") + b.orderNumber + QStringLiteral(" · ") +
                                              b.musteri + QStringLiteral(" · ") + b.durum,
                                          13, P::gri900, bilgiAlani_, QFont::DemiBold));
        if (!b.acilabilir) {
            QLabel *n = hataBandi(bilgiAlani_);
            bantAyarla(n, b.neden);
            bilgiDuzeni_->addWidget(n);
            // A shipment that cannot be returned shows its reason and nothing to fill in.
            return;
        }
        for (const IdfOlusturKalemi &k : b.kalemler) {
            auto *kutu = new DpxOnayKutusu(
                girdi.kalemler.contains(k.id), k.baslik.isEmpty() ? QStringLiteral("Ürün") : k.baslik,
                idfOlusturKalemAlti(k),
                [this, k](bool a) {
                    idfKalemIsaretle(girdi.kalemler, k, a);
                    // Drawing deletes the very box whose click is being handled, so it is queued
                    // until the handler has returned. A queued call is dropped if the body is
                    // destroyed first.
                    QMetaObject::invokeMethod(
                        this, [this] { ciz(); }, Qt::QueuedConnection);
                },
                bilgiAlani_);
            kutu->setObjectName(QStringLiteral("io-kalem-") + k.id);
            // An item with iadede set stays in view but cannot be ticked.
            kutu->setEnabled(!k.iadede);
            bilgiDuzeni_->addWidget(kutu);
        }
        QList<DpxSecenek<qint64>> sebepler{{0, QStringLiteral("İade sebebi seçin")}};
        for (const Json &j : sebepListesi)
            sebepler.append({idfIadeSebepId(azAlan(j, "id")),
                             idfTalepSebepAdi(azS(azAlan(j, "ad")), azS(azAlan(j, "tip")))});
        // No choice shows as entry 0, and picking entry 0 stores no choice. The pick goes into
        // girdi at once; otherwise ticking another item, which draws the form again, would lose
        // it.
        auto *sebep = new DpxSecici<qint64>(girdi.sebepId.value_or(0), sebepler, [this](const qint64 &id) {
            girdi.sebepId = id > 0 ? std::optional(id) : std::nullopt;
        });
        sebep->setObjectName(QStringLiteral("io-sebep"));
        bilgiDuzeni_->addWidget(new DpxAlan(QStringLiteral("İade sebebi"), true, sebep));
        QList<DpxSecenek<qint64>> profiller{{0, QStringLiteral("Kargo profili seçin")}};
        for (const IdfKargoProfili &p : idfIadeProfilleri(b))
            profiller.append({p.id, idfProfilAdi(p)});
        // Works like the reason above, except that olusturGetir may already have put a preselected
        // profile into girdi.
        auto *profil = new DpxSecici<qint64>(girdi.profilId.value_or(0), profiller, [this](const qint64 &id) {
            girdi.profilId = id > 0 ? std::optional(id) : std::nullopt;
        });
        profil->setObjectName(QStringLiteral("io-profil"));
        bilgiDuzeni_->addWidget(new DpxAlan(QStringLiteral("Kargo profili"), true, profil));
        auto *not_ = new DpxGirdi({.metin = girdi.not_,
                                   .ipucu = QStringLiteral("Boşsa: İade kodu olmadan gelen iade"),
                                   .degisti = [this](const QString &m) {
                                       // What is stored is cut to 500 characters: of 520 typed,
                                       // the last 20 do not reach the write.
                                       girdi.not_ = m.left(500);
                                   }});
        not_->setObjectName(QStringLiteral("io-not"));
        bilgiDuzeni_->addWidget(new DpxAlan(QStringLiteral("Not"), false, not_));
    }
    void hataGoster(const QString &m) { bantAyarla(hata_, m); }
    QString no() const { return no_->metin().trimmed(); }
    // A typed number is input already; what was chosen for a fetched shipment goes with it.
    bool kirli() const override { return !no_->metin().isEmpty() || girdi.bilgi.has_value(); }

    // The one state of the form: the controls write into it, ciz draws from it, and olusturGonder
    // checks and sends it.
    IdfOlusturGirdisi girdi;
    QList<Json> sebepListesi;
    bool getiriyor = false;

private:
    QLabel *hata_;
    DpxGirdi *no_;
    DpxDugme *getir_;
    QWidget *bilgiAlani_;
    QVBoxLayout *bilgiDuzeni_;
};

// g is used untested up to the first wait, which holds because getirBaslat passes a living body
// and the coroutine starts at once.
QCoro::Task<> olusturGetir(QPointer<OlusturGovdesi> g) {
    const QString no = g->no();
    if (no.isEmpty()) {
        g->hataGoster(QStringLiteral("Sevkiyat numarası yazın."));
        co_return;
    }
    g->getiriyor = true;
    g->hataGoster({});
    // Drops the items, reason, profile and note chosen for the shipment fetched before, so they
    // cannot go out with another one. It also empties the form while the read runs.
    g->girdi = {};
    g->sebepListesi.clear();
    g->ciz();
    // A copy in the coroutine itself: the second read happens after a wait, when the body may be
    // gone.
    const KanalIstemci istemci = g->d_.istemci();
    std::optional<IdfOlusturBilgi> bilgi;
    QList<Json> sebepler;
    // Carried out of the catch block, so success and failure share the test of g and the resetting
    // of the flag below.
    std::exception_ptr hata;
    try {
        QCoro::Task<Json> t = istemci.oku(QStringLiteral("/kanal-idefix/iade/olustur-bilgi"),
                                          {{QStringLiteral("siparis_no"), no}});
        bilgi = IdfOlusturBilgi::fromJson(co_await std::move(t));
        // The reasons are read only for a shipment that can be returned; for another, ciz shows no
        // reason list.
        if (bilgi->acilabilir) {
            QCoro::Task<Json> s = istemci.oku(QStringLiteral("/kanal-idefix/iade/talep-sebepleri"));
            sebepler = azL(azAlan(co_await std::move(s), "sebepler"));
        }
    } catch (...) {
        hata = std::current_exception();
        // Also undoes a good first read when the reasons failed: the form is not shown half ready,
        // and the user fetches again.
        bilgi.reset();
    }
    if (!g)
        co_return;
    // Must come before ciz below, which would otherwise draw the button as still fetching.
    g->getiriyor = false;
    if (bilgi) {
        g->girdi.bilgi = bilgi;
        g->girdi.profilId = idfOnsecilenProfil(*bilgi);
        g->sebepListesi = sebepler;
    } else {
        g->hataGoster(kanalHataMetni(hata));
    }
    g->ciz();
}

void OlusturGovdesi::getirBaslat() {
    // Needed although the button is disabled at such times, because the Enter key in the number
    // field comes here too.
    if (getiriyor || gonderiyor())
        return;
    QCoro::Task<> t = olusturGetir(this);
}

QCoro::Task<> olusturGonder(QPointer<OlusturGovdesi> g, QPointer<DpxFormPenceresi> p) {
    if (!g || g->gonderiyor())
        co_return;
    // Checked on the form's live state; an empty result also clears an earlier message from the
    // band.
    const QString hata = idfOlusturDenetle(g->girdi);
    g->hataGoster(hata);
    if (!hata.isEmpty())
        co_return;
    IdfIadeYazimi y = idfOlusturYazimi(g->girdi);
    // Copied out first, as y is moved away in the call below.
    const QString onayMetni = y.yazim.onayMetin;
    QCoro::Task<> t = onaylaVeYaz(g.data(), p, std::move(y), onayMetni);
    co_await std::move(t);
}

} // namespace

QCoro::Task<std::optional<bool>> idfIadeOlusturPenceresi(QWidget *baglam, IdefixIadeDenetleyici &d) {
    auto *govde = new OlusturGovdesi(d);
    QPointer<OlusturGovdesi> g(govde);
    auto *pencere =
        new DpxFormPenceresi({.baslik = QStringLiteral("İade talebi aç (iade kodu olmadan gelen)"),
                              .govde = govde,
                              .enFazlaGenislik = 620,
                              .birincilEtiket = QStringLiteral("Talebi aç"),
                              .mesgulEtiket = QStringLiteral("Gönderiliyor")});
    pencere->setObjectName(QStringLiteral("io-pencere"));
    QPointer<DpxFormPenceresi> p(pencere);
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, pencere,
                     [g, p] { QCoro::Task<> t = olusturGonder(g, p); });
    // Nothing is loaded on opening: the shipment's part stays empty until the user fetches a
    // number.
    QCoro::Task<std::optional<bool>> ac = yazimPenceresiAc(baglam, pencere, govde);
    const std::optional<bool> sonuc = co_await std::move(ac);
    co_return sonuc;
}

// From here four functions pass straight on to the local helpers, so a change to a helper also
// changes whatever uses these names.
DpxPill *idfPill(const QString &metin, QRgb renk, QWidget *ust) {
    return pill(metin, renk, ust);
}

QLabel *idfHataBandi(QWidget *ust) {
    return hataBandi(ust);
}

void idfBantAyarla(QLabel *bant, const QString &metin) {
    bantAyarla(bant, metin);
}

QPlainTextEdit *idfCokSatirli(const QString &ipucu, const QString &anahtar, int enCok, int satir,
                              QWidget *ust) {
    return cokSatirli(ipucu, anahtar, enCok, satir, ust);
}

// A first load has no data yet, so neither the progress line nor the band shows. A refresh over
// data shows the line, and a failed one puts the error in the band above the old rows. An error
// without data goes to the skeleton alone, whose answer tells the caller whether to draw the
// content.
bool idfSekmeBasi(const KanalSekmeIskeleti &iskelet, QLabel *eski, const KanalSekmeDenetleyici &d) {
    const std::optional<Json> &veri = d.veri();
    idfIlerlemeAyarla(iskelet.ilerleme, d.yukleniyor() && veri);
    bantAyarla(eski, veri && d.hata() ? *d.hata() : QString());
    return iskelet.ayarla(bool(veri), d.hata());
}

void idfIlerlemeAyarla(QWidget *cizgi, bool acik) {
    // Not a style sheet: setting one lays the whole tab out again, every wrapped text with it.
    cizgi->setAutoFillBackground(true);
    QPalette p = cizgi->palette();
    // Off means transparent and not hidden, so the line keeps its height and nothing below it
    // moves when a load starts or ends.
    const QColor renk = acik ? QColor::fromRgba(P::mavi600) : QColor(Qt::transparent);
    // Called on each drawing; when the colour is already right, no palette change is set off.
    if (p.color(QPalette::Window) == renk)
        return;
    p.setColor(QPalette::Window, renk);
    cizgi->setPalette(p);
}

} // namespace tarvix
