/*
 * Shows the questions as cards built from the controller's data and carries out the answers and
 * the sync as coroutines. A change in the controller leads to ciz(), which refreshes the filters
 * and the sync line, rebuilds the cards when their content differs, and sets the buttons last. A
 * press on a card's button goes through cevapla() in the coroutine struct: check, confirmation,
 * write, outcome. Drafts live in metinler_ by question key, outside the widgets, so they survive a
 * rebuild. The coroutines hold the tab through a QPointer and test it again after a wait before
 * they touch it.
 */
#include "app/ekranlar/pazaryeri/kanal/idefix_soru_sekmesi.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/api_zarf.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_iade_soru_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_iade_soru_ekrani.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_sekme_yerleri.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// Turkish digit grouping: 1234 is written as 1.234.
QString sayi(qint64 n) {
    return QLocale(QLocale::Turkish).toString(n);
}

// The "all" count is the sum of the two types: with 3 product and 2 order questions the labels
// carry 5, 3 and 2. The counts are part of the labels, so ciz() builds these options again at each
// drawing and compares them.
QList<DpxSecenek<QString>> turSecenekleri(const IdefixSoruDenetleyici &d) {
    return {
        {QString(), QStringLiteral("Tüm sorular (") + sayi(d.ozet("urun") + d.ozet("siparis")) + u')'},
        {QStringLiteral("urun"), QStringLiteral("Ürün soruları (") + sayi(d.ozet("urun")) + u')'},
        {QStringLiteral("siparis"), QStringLiteral("Sipariş soruları (") + sayi(d.ozet("siparis")) + u')'}};
}

// The empty key stands for no status filter. Only the waiting option carries a count, so it is the
// one label here that changes with the data.
QList<DpxSecenek<QString>> durumSecenekleri(const IdefixSoruDenetleyici &d) {
    return {
        {QStringLiteral("bekleyen"), QStringLiteral("Cevap bekleyen (") + sayi(d.ozet("bekleyen")) + u')'},
        {QStringLiteral("cevaplanan"), QStringLiteral("Cevaplanan")},
        {QString(), QStringLiteral("Tümü")}};
}

} // namespace

// The tab's coroutines: plain functions over a guarded tab, never capturing lambdas.
struct IdefixSorularSekmesiIsleri {
    // The question comes by value, so the coroutine owns it while the dialog and the write are
    // pending, even if the card it was pressed on has been rebuilt. The text is read once, before
    // the dialog: what the user confirms is exactly what is sent.
    static QCoro::Task<> cevapla(QPointer<IdefixSorularSekmesi> ekran, IdfSoru soru) {
        if (!ekran || ekran->mesgul())
            co_return;
        const QString anahtar = soru.anahtar();
        const QString metin = ekran->metinler_.value(anahtar).trimmed();
        if (!IdefixSoruDenetleyici::cevapGecerli(metin)) {
            QCoro::Task<> h = dpxHata(ekran, QStringLiteral("Yanıt yazın"));
            co_await std::move(h);
            co_return;
        }
        // While the earlier answer is open only that very text may go again, under its id.
        if (const auto acik = ekran->d_->acikCevap(anahtar); acik && acik->cevap != metin) {
            QCoro::Task<> h =
                dpxHata(ekran, QStringLiteral("Gönderilemedi"), IdefixSoruDenetleyici::kAcikBekliyor);
            co_await std::move(h);
            co_return;
        }
        // The controller is not busy while the dialog is open, so this flag makes mesgul() true
        // for that time. Without it a second answer or a sync could start behind the confirmation.
        // It is taken back before the reply is looked at, so a refusal also frees the buttons.
        ekran->onayda_ = true;
        ekran->dugmeleriAyarla();
        QCoro::Task<bool> onay =
            dpxOnay(ekran, QStringLiteral("Yanıt gönderilsin mi?"), QStringLiteral("Gönder"),
                    {.metin = metin,
                     .maddeler = {soru.siparisMi()
                                      ? QStringLiteral("Yanıt idefix üzerinden müşteriye iletilir.")
                                      : QStringLiteral("Yanıt idefix'e gönderilir; idefix onayından sonra "
                                                       "ürün sayfasında yayınlanır."),
                                  QStringLiteral("Gönderilen yanıt bu ekrandan geri alınamaz.")}});
        const bool evet = co_await std::move(onay);
        // The tab may have been destroyed while the dialog was open; its members must not be
        // touched before this test.
        if (!ekran)
            co_return;
        ekran->onayda_ = false;
        ekran->dugmeleriAyarla();
        if (!evet)
            co_return;
        // The question is moved away here, its last use; the key needed for the outcome was copied
        // at the top.
        QCoro::Task<std::optional<KanalYazimSonucu>> is = ekran->d_->cevapla(std::move(soru), metin);
        QCoro::Task<> sonuc = cevapSonucu(ekran, anahtar, std::move(is));
        co_await std::move(sonuc);
    }

    // An answer's write to its end: the answered question's draft goes once it is carried out,
    // and the outcome is shown.
    static QCoro::Task<> cevapSonucu(QPointer<IdefixSorularSekmesi> ekran, QString anahtar,
                                     QCoro::Task<std::optional<KanalYazimSonucu>> is) {
        // Shared by a first answer and a repeated one. The write is awaited before the tab is
        // tested, because the tab can go away in the meantime. An empty result ends here, with the
        // draft kept and nothing shown.
        const std::optional<KanalYazimSonucu> s = co_await std::move(is);
        if (!ekran || !s)
            co_return;
        if (s->sonuc == KanalSonuc::tamam) {
            ekran->metinler_.remove(anahtar);
            // The emptied signature cannot match the new one, so ciz() rebuilds the list and the
            // field loses the sent text even if the data reads the same as before. On any other
            // outcome the draft stays for another try.
            ekran->kurulan_.clear();
            ekran->ciz();
        }
        QCoro::Task<> goster = kanalSonucuGoster(ekran.data(), *s, QStringLiteral("Gönderilemedi"));
        co_await std::move(goster);
    }

    // Needs no confirmation and leaves the drafts alone; it only has to wait its turn behind an
    // open dialog or another write.
    static QCoro::Task<> senkron(QPointer<IdefixSorularSekmesi> ekran) {
        if (!ekran || ekran->mesgul())
            co_return;
        QCoro::Task<std::optional<KanalYazimSonucu>> is = ekran->d_->senkron();
        const std::optional<KanalYazimSonucu> s = co_await std::move(is);
        if (!ekran || !s)
            co_return;
        QCoro::Task<> goster = kanalSonucuGoster(ekran.data(), *s, QStringLiteral("Senkronlanamadı"));
        co_await std::move(goster);
    }

    // Takes just the key, not a text: the draft in the field may have been edited since, and the
    // repeat must not pick that up. The ending is the same as for a first answer, so a success
    // also removes the draft.
    static QCoro::Task<> ayniyiGonder(QPointer<IdefixSorularSekmesi> ekran, QString anahtar) {
        if (!ekran || ekran->mesgul())
            co_return;
        QCoro::Task<std::optional<KanalYazimSonucu>> is = ekran->d_->ayniyiGonder(anahtar);
        QCoro::Task<> sonuc = cevapSonucu(ekran, anahtar, std::move(is));
        co_await std::move(sonuc);
    }
};

// The controller is a child of the tab and is made first, since the option lists and the callbacks
// below already use it. The filter callbacks only tell the controller; the list follows through
// its change signal.
IdefixSorularSekmesi::IdefixSorularSekmesi(Kapsayici &oturum, QWidget *ust,
                                           std::shared_ptr<BekleyenYazmalar> bekleyen)
    : QWidget(ust), d_(new IdefixSoruDenetleyici(oturum, this, std::move(bekleyen))) {
    setObjectName(QStringLiteral("idf-sorular"));
    // Made before the skeleton, which takes it as an argument.
    eski_ = idfHataBandi(this);
    iskelet_ = kanalSekmeIskeleti(this, eski_, [this] { QCoro::Task<> t = d_->yukle(); });
    QVBoxLayout *ic = iskelet_.ic;
    const auto [kartIci, k] = kanalFiltreKarti();
    auto *satir = new QWidget(kartIci);
    auto *sd = new SarmaliDuzen(8, 8, false, satir);
    auto *tur = new DpxSecici<QString>(
        QString(), turSecenekleri(*d_), [this](const QString &t) { d_->turSec(t); }, satir);
    tur->setObjectName(QStringLiteral("is-tur"));
    tur->setFixedWidth(210);
    tur_ = tur;
    sd->addWidget(tur);
    auto *durum = new DpxSecici<QString>(
        QStringLiteral("bekleyen"), durumSecenekleri(*d_), [this](const QString &t) { d_->durumSec(t); },
        satir);
    durum->setObjectName(QStringLiteral("is-durum"));
    durum->setFixedWidth(190);
    durum_ = durum;
    sd->addWidget(durum);
    sd->addWidget(kanalArama(
        QStringLiteral("Soru, ürün, sipariş no"), QStringLiteral("is-ara"), 260,
        [this](const QString &m) { d_->aramaYaz(m); }, satir));
    yenile_ = kanalYenileDugmesi(d_, QStringLiteral("is-yenile"), satir);
    sd->addWidget(yenile_);
    senkron_ = kanalSenkronDugmesi(
        QStringLiteral("Soruları Senkronla"), QStringLiteral("is-senkron"), [this] { senkron(); }, satir);
    sd->addWidget(senkron_);
    k->addWidget(satir);
    // Empty until ciz() has data to write the last sync into it.
    senkronSatiri_ = kanalYazi({}, 12, P::gri500, kartIci);
    k->addWidget(senkronSatiri_);
    // The card's usual cap at its one-row height would cut the wrapped second row off.
    auto *filtreKarti = new DpxKart(kartIci);
    filtreKarti->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    ic->addWidget(filtreKarti);

    // The open answers stand under the list, whatever the filters show.
    yerler_ = kanalListeYerleri(iskelet_, Ikon{0xf086}, QStringLiteral("Soru yok."));

    // Connected before the first read starts, so a change reported while it is starting is drawn
    // too.
    connect(d_, &IdefixSoruDenetleyici::degisti, this, &IdefixSorularSekmesi::ciz);
    connect(d_, &KanalSekmeDenetleyici::bekleyenDegisti, this, &IdefixSorularSekmesi::bekleyenDegisti);
    ciz();
    // Dropping the task does not stop the read: a QCoro coroutine starts at the call and runs on
    // after its Task object is destroyed. The other unused tasks in this class rely on the same.
    QCoro::Task<> t = d_->yukle();
}

IdefixSorularSekmesi::~IdefixSorularSekmesi() = default;

// Covers both halves of an operation: the confirmation, known only to the tab, and the work the
// controller is doing.
bool IdefixSorularSekmesi::mesgul() const {
    return onayda_ || d_->mesgul();
}

// The reference may belong to a button's callback; the coroutine's by-value parameter copies it
// before anything is awaited.
void IdefixSorularSekmesi::cevapla(const IdfSoru &soru) {
    QCoro::Task<> t = IdefixSorularSekmesiIsleri::cevapla(this, soru);
}

void IdefixSorularSekmesi::senkron() {
    QCoro::Task<> t = IdefixSorularSekmesiIsleri::senkron(this);
}

void IdefixSorularSekmesi::ciz() {
    // The line is painted from the palette: a style sheet set on it would lay every card out
    // again, wrapped texts and all, at the start and the end of each read.
    if (!idfSekmeBasi(iskelet_, eski_, *d_))
        return;
    // The dereferences below rest on idfSekmeBasi() having let the drawing go on; keep them after
    // that test.
    const std::optional<Json> &veri = d_->veri();
    for (const auto &[secici, ogeler] :
         {std::pair{tur_, turSecenekleri(*d_)}, std::pair{durum_, durumSecenekleri(*d_)}}) {
        // The members have the selectors' base type. The cast holds because the constructor fills
        // both with DpxSecici<QString>; a selector of another value type must not be added to this
        // loop.
        auto *s = static_cast<DpxSecici<QString> *>(secici);
        bool ayni = s->ogeler().size() == ogeler.size();
        // Only labels are compared, as the keys are fixed. With unchanged counts the selector is
        // left alone; a waiting count going from 4 to 3 replaces its options.
        for (qsizetype i = 0; ayni && i < ogeler.size(); ++i)
            ayni = s->ogeler().at(i).etiket == ogeler.at(i).etiket;
        if (!ayni)
            s->setOgeler(ogeler);
    }
    const QString son = azS(azAlan(*veri, "son_senkron"));
    senkronSatiri_->setText(QStringLiteral("Son senkron: ") +
                            (son.isEmpty() ? QStringLiteral("henüz yok") : azTarih(son)) +
                            QStringLiteral(" · Ürün sorusu yanıtları idefix onayından sonra ürün sayfasında "
                                           "yayınlanır."));
    // An open answer settled as arrived takes its text out of the field, so a second press of
    // "Yanıtla" cannot send it once more as a new message.
    QHash<QString, QString> acik;
    for (const IdefixSoruDenetleyici::AcikCevap &a : d_->acikCevaplar())
        acik.insert(a.anahtar, a.cevap);
    // Only an untouched draft goes: if "Stokta var" was open at the last drawing and is no longer,
    // a field still holding it is emptied, while one rewritten to "Stokta yok" is kept. This has
    // to precede listeyiKur(), which fills the fields from metinler_.
    for (auto it = acikOnce_.cbegin(); it != acikOnce_.cend(); ++it)
        if (!acik.contains(it.key()) && metinler_.value(it.key()).trimmed() == it.value())
            metinler_.remove(it.key());
    // Remembered at each drawing that gets this far, rebuilt list or not, so the next one compares
    // with the latest state.
    acikOnce_ = acik;
    // Rebuilt only when what it shows changed: a busy change keeps the fields and their focus.
    QString imza = QString::fromStdString(veri->dump());
    for (auto it = acik.cbegin(); it != acik.cend(); ++it)
        imza += u'|' + it.key() + u'=' + it.value();
    if (imza != kurulan_) {
        kurulan_ = imza;
        listeyiKur();
    }
    // Has to follow the rebuild: new buttons start enabled and get their busy state here.
    dugmeleriAyarla();
}

// Changes states and labels without rebuilding a card, so it can run at every busy change. Refresh
// depends on a running read alone, while sync and the write buttons wait for mesgul(). Without the
// right to write, the sync button is hidden.
void IdefixSorularSekmesi::dugmeleriAyarla() {
    const bool m = mesgul();
    yenile_->setEnabled(!d_->yukleniyor());
    senkron_->setVisible(d_->yazabilir());
    senkron_->setEnabled(!m);
    const QString etiket = m ? QStringLiteral("Bekleyin") : QStringLiteral("Soruları Senkronla");
    if (senkron_->etiket() != etiket)
        senkron_->setEtiket(etiket);
    for (DpxDugme *b : std::as_const(yazmaDugmeleri_))
        b->setEnabled(!m);
}

void IdefixSorularSekmesi::listeyiKur() {
    // The answer field with the focus gets it back, its cursor where it was.
    QString odak;
    int imlec = -1;
    if (auto *e = qobject_cast<QPlainTextEdit *>(QApplication::focusWidget());
        e && yerler_.liste->isAncestorOf(e)) {
        odak = e->objectName();
        imlec = e->textCursor().position();
    }
    // These are bare pointers to buttons in the cards and in the open rows. The list is emptied
    // before the layouts are, so dugmeleriAyarla() cannot meet a button that is gone.
    yazmaDugmeleri_.clear();
    dpxDuzeniBosalt(yerler_.listeDuzeni);
    const QList<IdfSoru> sorular = d_->sorular();
    const bool yazabilir = d_->yazabilir();
    yerler_.bos->setVisible(sorular.isEmpty());
    // Built while hidden and shown once: each card added to a shown list would be shown on its
    // own later, each time laying the whole list out again.
    yerler_.liste->hide();
    const QPointer<IdefixSorularSekmesi> ben(this);
    for (const IdfSoru &q : sorular) {
        auto *kart = new QWidget;
        kart->setObjectName(QStringLiteral("is-soru-") + q.anahtar());
        auto *kk = dpxDikeyDuzen(kart, 8, {16, 12, 16, 12});
        auto *ust = new QHBoxLayout;
        ust->setSpacing(8);
        ust->addWidget(
            idfPill(q.siparisMi() ? QStringLiteral("Sipariş sorusu") : QStringLiteral("Ürün sorusu"),
                    q.siparisMi() ? P::gok700 : P::mavi600, kart),
            0, Qt::AlignTop);
        // Plain one-line labels: a rich-text or wrapped heading is laid out anew by every layout
        // pass, which made a read of a few dozen cards take a third of a second. A title too
        // long for the row is cut, with the whole of it in its tooltip.
        QLabel *baslik = dpxPikselEtiketi(q.ad(), 14, QFont::DemiBold, P::gri900, kart);
        baslik->setObjectName(QStringLiteral("is-baslik-") + q.anahtar());
        baslik->setToolTip(q.ad());
        baslik->setMinimumWidth(40);
        baslik->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        ust->addWidget(baslik, 0, Qt::AlignVCenter);
        QLabel *kim =
            dpxPikselEtiketi(QStringLiteral("· ") + q.musteriAd + QStringLiteral(" · ") + azTarih(q.tarih()),
                             12, QFont::Normal, P::gri500, kart);
        kim->setMinimumWidth(0);
        // Ignored with a zero minimum means the length of the name and date asks for no width. The
        // label takes what the title and the pills leave over and is cut first in a narrow window.
        kim->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        ust->addWidget(kim, 1, Qt::AlignVCenter);
        ust->addWidget(q.cevaplandi ? idfPill(QStringLiteral("Cevaplandı"), P::yesil700, kart)
                                    : idfPill(QStringLiteral("Cevap bekliyor"), P::amber600, kart),
                       0, Qt::AlignTop);
        kk->addLayout(ust);
        QLabel *mesaj = kanalYazi(q.mesaj(), 13, P::gri800, kart);
        mesaj->setObjectName(QStringLiteral("is-mesaj-") + q.anahtar());
        kk->addWidget(mesaj);
        if (!q.cevap.isEmpty()) {
            QLabel *c =
                kanalYazi(q.cevap + (q.cevapTarih.isEmpty() ? QString()
                                                            : QStringLiteral(" · ") + azTarih(q.cevapTarih)),
                          12, P::yesil700, kart);
            c->setObjectName(QStringLiteral("is-cevapli-") + q.anahtar());
            kk->addWidget(c);
        }
        if (q.cevapAlaniVar(yazabilir)) {
            const QString anahtar = q.anahtar();
            auto *alan = new QHBoxLayout;
            alan->setSpacing(8);
            QPlainTextEdit *e = idfCokSatirli(QStringLiteral("Yanıtınız"),
                                              QStringLiteral("is-cevap-") + anahtar, 2000, 2, kart);
            // Filled before the signal is connected; otherwise building the card would itself
            // write to metinler_ and leave an empty draft for each untouched question.
            e->setPlainText(metinler_.value(anahtar));
            connect(e, &QPlainTextEdit::textChanged, this,
                    [this, e, anahtar] { metinler_[anahtar] = e->toPlainText(); });
            alan->addWidget(e, 1);
            // The callback outlives this function, while q refers into the local list, so it keeps
            // its own copy.
            const IdfSoru kopya = q;
            auto *b = new DpxDugme({.etiket = QStringLiteral("Yanıtla"),
                                    .birincil = true,
                                    .eylem =
                                        [ben, kopya] {
                                            if (ben)
                                                ben->cevapla(kopya);
                                        }},
                                   kart);
            b->setObjectName(QStringLiteral("is-yanitla-") + anahtar);
            alan->addWidget(b, 0, Qt::AlignTop);
            yazmaDugmeleri_ << b;
            kk->addLayout(alan);
            if (anahtar == odak) {
                e->setFocus();
                QTextCursor c = e->textCursor();
                c.setPosition(qMin(imlec, int(e->toPlainText().size())));
                e->setTextCursor(c);
            }
        }
        // Tied to the open answer and not to the field, so the note also shows on a card that has
        // no answer field.
        if (d_->acikCevap(q.anahtar()))
            kk->addWidget(
                kanalYazi(QStringLiteral("Önceki yanıtın sonucu belirsiz; ayrıntı listenin altında."), 12,
                          P::amber700, kart, QFont::Medium));
        yerler_.listeDuzeni->addWidget(new DpxKart(kart));
    }
    yerler_.liste->setVisible(!sorular.isEmpty());

    dpxDuzeniBosalt(yerler_.acikDuzeni);
    for (const IdefixSoruDenetleyici::AcikCevap &a : d_->acikCevaplar()) {
        const QString anahtar = a.anahtar;
        const KanalAcikSatir r = kanalAcikSatir(
            yerler_.acik, yerler_.acikDuzeni,
            QStringLiteral("Yanıt (") + a.baslik + QStringLiteral("): sonuç belirsiz. \"") + a.cevap +
                QStringLiteral("\" idefix'e ulaşmış olabilir. \"Soruları Senkronla\" ile bakın; "
                               "yanıt görünmüyorsa aynısını gönderin, iki kez gitmez."),
            QStringLiteral("is"), anahtar,
            [ben, anahtar] {
                // After the click: the band is rebuilt as the send starts.
                if (ben)
                    QTimer::singleShot(0, ben, [ben, anahtar] {
                        QCoro::Task<> t = IdefixSorularSekmesiIsleri::ayniyiGonder(ben, anahtar);
                    });
            },
            [ben, anahtar] {
                // Also put off until the click is over. The tab is the timer's context object, so
                // Qt drops the call if the tab is destroyed first, and ben needs no second test
                // inside.
                if (ben)
                    QTimer::singleShot(0, ben,
                                       [ben, anahtar] { QCoro::Task<> t = ben->d_->islendiSay(anahtar); });
            });
        // Both actions on an open answer are blocked together with the answer buttons while
        // something is running.
        yazmaDugmeleri_ << r.ayni << r.islendi;
    }
    yerler_.acik->setVisible(yerler_.acikDuzeni->count() > 0);
}

} // namespace tarvix
