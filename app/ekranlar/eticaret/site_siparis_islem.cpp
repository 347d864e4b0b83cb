/*
 * Builds and runs the part of an order's detail that changes the order: its status and
 * cancellation, its notes, and the state and return lock of its lines. The section watches one
 * order's reading and, on a new reading, a refused permission or a change in a write flow, throws
 * its widgets away and builds them again from that reading and the kept input state. A click runs
 * a coroutine that confirms where needed, marks the section busy, sends the write and asks for a
 * fresh reading. Status and cancellation go through write flows that can end undecided, while
 * notes and lines are sent straight to the client with an id. Since the section can be closed
 * during a wait, coroutines check their guarded pointer after it before touching the section
 * again.
 */
#include "app/ekranlar/eticaret/site_siparis_islem.h"

#include "app/core/tema.h"
#include "app/ekranlar/eticaret/et_ortak.h"
#include "app/ekranlar/eticaret/site_siparis_parcalar.h"
#include "app/ekranlar/eticaret/site_siparis_yazma.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_secici.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace tarvix {

using namespace Tema::Palet;

namespace {

// Settles whether an earlier write reached the store by reading the order again and comparing it
// with the body that was sent. A match gives an answer with an empty message, a mismatch gives
// nullopt. The order number and the body are taken by value because the coroutine needs them after
// its first wait.
QCoro::Task<std::optional<Json>> islemOku(SsIslemIstemci *c, QString no, Json govde, const char *alan) {
    const SsIslem i = co_await c->oku(no);
    const std::string a(alan);
    if (a == "durum") {
        // Status and lock must both match. The notification ticks in the body are not compared, so
        // a status write counts as found even though nothing here tells whether the customer was
        // notified.
        if (i.mevcutDurum == azI(azAlan(govde, "durum")) &&
            i.iptalAksiyon == (azI(azAlan(govde, "iptal_aksiyon")) == 1))
            co_return Json{{"message", ""}};
    } else if (i.iptal == (azI(azAlan(govde, "iptal")) == 1)) {
        co_return Json{{"message", ""}};
    }
    // Nothing in the reading matches the body, so the write is not reported as done.
    co_return std::nullopt;
}

// Frames one card: the title on the left, sondaki at the right end of the same row, govde below.
// sondaki may be null and is then left out. The style names the object, so the border does not
// spread to frames inside the card.
QWidget *kutu(const QString &baslik, QWidget *sondaki, QWidget *govde) {
    auto *w = new QFrame;
    w->setObjectName(QStringLiteral("ssKutu"));
    w->setStyleSheet(QStringLiteral("QFrame#ssKutu{background:%1;border:1px solid %2;border-radius:10px;}")
                         .arg(Tema::stilRengi(beyaz), Tema::stilRengi(gri200)));
    auto *d = dpxDikeyDuzen(w, 8, {12, 10, 12, 12});
    auto *ust = new QHBoxLayout;
    ust->addWidget(ssEtiket(baslik, 13, QFont::Bold, kul900), 1);
    if (sondaki)
        ust->addWidget(sondaki);
    d->addLayout(ust);
    d->addWidget(govde);
    return w;
}

// Sends a note and reports the outcome through bitti. On failure bitti runs only after the error
// dialog is closed, so the caller's busy flag holds until then. If the screen goes away during the
// write, bitti is not called at all; if it goes away during the dialog, bitti still runs, so the
// callback has to check its own pointer.
QCoro::Task<> notEkle(QPointer<QWidget> ekran, SsIslemIstemci *c, Kapsayici *oturum, QString no,
                      QString metin, bool acik, QString kimlik, std::function<void(bool)> bitti) {
    QCoro::Task<IstekYaniti<QString>> yazim = yanitiBekle(
        c->yaz(no, QStringLiteral("not-ekle"), SsIslemIstemci::notEkleGovdesi(metin, acik), kimlik));
    const IstekYaniti<QString> yanit = co_await std::move(yazim);
    if (!ekran)
        co_return;
    const bool tamam = yanit.deger.has_value();
    if (tamam)
        ssIslemProvider(*oturum).yenile(no);
    else
        co_await dpxHata(ekran, QStringLiteral("Not eklenemedi"), etHataMetni(yanit.hata));
    if (bitti)
        bitti(tamam);
}

// Deletes a note after a confirmation that quotes its text. The note is passed by value, because a
// rebuild during the dialog may replace the list it came from. The id is made after the
// confirmation, so each confirmed deletion carries a new one.
QCoro::Task<> notSil(QPointer<QWidget> ekran, SsIslemIstemci *c, Kapsayici *oturum, QString no, SsNot n) {
    DpxOnayAyari a;
    a.metin = n.icerik;
    a.tehlike = true;
    const bool evet = co_await dpxOnay(ekran, QStringLiteral("Not silinsin mi?"), QStringLiteral("Sil"), a);
    if (!ekran || !evet)
        co_return;
    QCoro::Task<IstekYaniti<QString>> yazim = yanitiBekle(
        c->yaz(no, QStringLiteral("not-sil"), SsIslemIstemci::notSilGovdesi(n.id), ssKimlikUret()));
    const IstekYaniti<QString> yanit = co_await std::move(yazim);
    if (!ekran)
        co_return;
    if (yanit.deger)
        ssIslemProvider(*oturum).yenile(no);
    else
        co_await dpxHata(ekran, QStringLiteral("Not silinemedi"), etHataMetni(yanit.hata));
}

} // namespace

// Editing counts as allowed until a refusal of kEtDuzenleme has been recorded; nothing is asked of
// the server here.
bool ssYazabilir(Kapsayici &oturum) {
    return !yetkiReddiProvider(oturum).reddedildi(kEtDuzenleme);
}

// What must outlive a rebuild: yenile() deletes the widgets, so picks, ticks, the note draft and
// the busy flags live here and new widgets are filled from them. durumMesgul covers both saving
// the status and cancelling, so either one blocks the other.
struct SsIslemBolumu::Durum {
    std::optional<qint64> durum;
    bool sms = true, eposta = true, bildirim = true;
    bool kilit = false;
    bool durumMesgul = false, notMesgul = false, kalemMesgul = false;
    QString notMetni;
    bool notAcik = false;
    SsYazmaAkisi *durumAkisi = nullptr;
    SsYazmaAkisi *iptalAkisi = nullptr;
    YazmaKimligi notKimligi{&ssKimlikUret};
    YazmaKimligi kalemKimligi{&ssKimlikUret};
    // The last reading seen, kept to tell a changed order from a mere rebuild and to word the
    // questions. Empty until the first reading arrives.
    std::optional<SsIslem> son;
};

// The order matters: both flows must exist before yenile() runs, since it dereferences them, and
// the reading must be watched before its first state is drawn. The parameter no is moved into no_
// first, so the body uses the member from there on.
SsIslemBolumu::SsIslemBolumu(Kapsayici &oturum, QString no, QList<SsKalem> kalemler,
                             std::function<void()> degisti, QWidget *ust)
    : QWidget(ust), oturum_(oturum), no_(std::move(no)), kalemler_(std::move(kalemler)),
      degisti_(std::move(degisti)), d_(std::make_unique<Durum>()) {
    setObjectName(QStringLiteral("ssIslemBolumu"));
    dizi_ = dpxDikeyDuzen(this);
    SsIslemIstemci *c = &ssIslemIstemciProvider(oturum);
    const QString yol = SsIslemIstemci::yol(no_, QStringLiteral("durum"));
    d_->durumAkisi = ssYazmaAkisi(
        oturum, yol, QStringLiteral("ss:") + yol,
        [c, no = no_, this](QString) {
            // Read when the flow asks, not when the lambda is made: at construction durumAkisi is
            // not yet assigned. Without a held body an empty object is compared.
            const Json g = d_->durumAkisi->govde().value_or(Json::object());
            return islemOku(c, no, g, "durum");
        },
        this);
    const QString iptalYolu = SsIslemIstemci::yol(no_, QStringLiteral("iptal"));
    d_->iptalAkisi = ssYazmaAkisi(
        oturum, iptalYolu, QStringLiteral("ss:") + iptalYolu,
        [c, no = no_, this](QString) {
            const Json g = d_->iptalAkisi->govde().value_or(Json::object());
            return islemOku(c, no, g, "iptal");
        },
        this);
    izleme_ = ssIslemProvider(oturum).izle(no_);
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &SsIslemBolumu::yenile);
    // A refusal recorded elsewhere rebuilds this section too, which turns its write buttons off.
    connect(&yetkiReddiProvider(oturum), &YetkiReddi::degisti, this, &SsIslemBolumu::yenile);
    connect(d_->durumAkisi, &YazmaAkisiTemeli::degisti, this, &SsIslemBolumu::yenile);
    connect(d_->iptalAkisi, &YazmaAkisiTemeli::degisti, this, &SsIslemBolumu::yenile);
    yenile();
}

// Defined here because Durum is complete only in this file, and destroying the unique_ptr needs
// the complete type.
SsIslemBolumu::~SsIslemBolumu() = default;

// Words the confirmation for a status save from plain values, without touching the section. With
// SMS and site notification ticked and e-mail not, the first item reads "Müşteriye SMS, site içi
// bildirim gönderilir."; with none ticked it says that no notification is sent. An id missing from
// the list leaves the quoted name empty.
SsIslemBolumu::Soru SsIslemBolumu::durumSorusu(const SsIslem &islem, qint64 durum, bool sms, bool eposta,
                                               bool bildirim, bool kilit) {
    QString ad;
    for (const SsIslemDurumu &s : islem.durumlar)
        if (s.id == durum) {
            ad = s.baslik;
            break;
        }
    QStringList kanallar;
    if (sms)
        kanallar << QStringLiteral("SMS");
    if (eposta)
        kanallar << QStringLiteral("E-posta");
    if (bildirim)
        kanallar << QStringLiteral("site içi bildirim");
    return {QStringLiteral("Sipariş durumu \"%1\" olsun mu?").arg(ad),
            {kanallar.isEmpty() ? QStringLiteral("Müşteriye bildirim gönderilmez.")
                                : QStringLiteral("Müşteriye ") + kanallar.join(QStringLiteral(", ")) +
                                      QStringLiteral(" gönderilir."),
             kilit ? QStringLiteral("Üye bu siparişi iptal edemez.")
                   : QStringLiteral("Üye siparişini kendisi iptal edebilir.")}};
}

// Lists what a line change will do; the title stays empty because the caller brings its own. An
// empty durum means the status is left alone, an empty kilit the same for the return lock, and an
// empty kalemId means the change goes to all lines. A status for all lines gives two items, a lock
// on one line gives one.
SsIslemBolumu::Soru SsIslemBolumu::kalemSorusu(const SsIslem &islem, const QString &durum,
                                               std::optional<bool> kilit, std::optional<qint64> kalemId) {
    QStringList m;
    if (!durum.isEmpty()) {
        // The code itself stands in when the reading has no label for it.
        QString etiket = durum;
        for (const auto &[kod, ad] : islem.kalemDurumlari)
            if (kod == durum)
                etiket = ad;
        m << QStringLiteral("Kalem durumu: ") + etiket;
    }
    if (kilit)
        m << (*kilit ? QStringLiteral("Üye bu ürünü iade edemez.")
                     : QStringLiteral("Üye bu ürünü iade edebilir."));
    if (!kalemId && !durum.isEmpty())
        m << QStringLiteral("İade / iptal edilmiş kalemler başka duruma çevrilmez.");
    return {QString(), m};
}

// Rebuilds the whole content from the current reading and d_. Busy flags have to be set or cleared
// before calling it, because buttons take their enabled state while being built.
void SsIslemBolumu::yenile() {
    if (icerik_) {
        icerik_->hide();
        // Deletion is put off because this often runs inside the handler of a button that belongs
        // to the old content; deleting at once would destroy that button and its closure in
        // mid-call. Hiding it first keeps old and new content from showing together.
        icerik_->deleteLater();
        icerik_ = nullptr;
    }
    icerik_ = new QWidget(this);
    auto *d = dpxDikeyDuzen(icerik_, 10);
    dizi_->addWidget(icerik_);
    const auto &durum = izleme_.durum();
    // With no value yet there is either an error text or, while loading, a busy line, and no
    // cards. An error that comes with an older value is shown above the cards instead, which stay
    // usable.
    if (!durum.deger) {
        if (durum.hata && !durum.yukleniyor) {
            d->addWidget(ssEtiket(QStringLiteral("Sipariş işlemleri okunamadı: ") + etHataMetni(durum.hata),
                                  12, QFont::Normal, gri500));
        } else {
            auto *bar = dpxMesgulCizgisi(2);
            d->addWidget(bar);
        }
        return;
    }
    if (durum.hata && !durum.yukleniyor)
        d->addWidget(ssEtiket(QStringLiteral("Sipariş işlemleri okunamadı: ") + etHataMetni(durum.hata), 12,
                              QFont::Normal, gri500));
    const SsIslem &islem = *durum.deger;
    // A new reading sets the status and the lock again; the notification ticks stay.
    if (!d_->son || d_->son->mevcutDurum != islem.mevcutDurum ||
        d_->son->iptalAksiyon != islem.iptalAksiyon) {
        // Reached on the first reading or when the store's status or lock has changed. With 3 in
        // the store and 5 picked but not saved, a rebuild that reads 3 again keeps the 5; a
        // reading of 4 replaces it with 4.
        d_->durum = islem.mevcutDurum;
        d_->kilit = islem.iptalAksiyon;
    }
    // Stored after the comparison above, which needs the previous reading.
    d_->son = islem;
    const bool yazabilir = ssYazabilir(oturum_);
    // Only ever disables, so it has to come after a widget's own setEnabled(), which could
    // otherwise switch the widget back on for a user without the permission.
    const auto yetki = [yazabilir](QWidget *w) {
        if (!yazabilir) {
            w->setEnabled(false);
            w->setToolTip(kEtYetkiYokMetni);
        }
    };
    QPointer<SsIslemBolumu> ben(this);
    SsIslemIstemci *c = &ssIslemIstemciProvider(oturum_);
    Kapsayici *oturum = &oturum_;

    // The status card.
    auto *iptalDugmesi = new DpxDugme(
        {.etiket = islem.iptal ? QStringLiteral("İptali Geri Al") : QStringLiteral("Siparişi İptal Et")});
    iptalDugmesi->setObjectName(QStringLiteral("ss-iptal"));
    iptalDugmesi->setEnabled(!d_->durumMesgul && d_->iptalAkisi->yeniIslemeAcik());
    yetki(iptalDugmesi);
    // The wanted state is fixed when the button is built, as the opposite of the reading shown, so
    // the click does what the label says even if a new reading arrives during the dialog.
    iptalDugmesi->setEylem([ben, iptal = !islem.iptal] {
        // The coroutine takes its data as parameters and captures nothing. Parameters are copied
        // into the coroutine's frame, while captures stay in the lambda object, which is gone
        // after this call. The task starts at once and runs on although its result is dropped.
        [](QPointer<SsIslemBolumu> ben, bool iptal) -> QCoro::Task<> {
            DpxOnayAyari a;
            a.maddeler = {iptal ? QStringLiteral("Sipariş sitede iptal olarak işaretlenir.")
                                : QStringLiteral("Sipariş yeniden aktif olur.")};
            a.tehlike = iptal;
            const bool evet = co_await dpxOnay(
                ben,
                iptal ? QStringLiteral("Sipariş iptal edilsin mi?")
                      : QStringLiteral("İptal geri alınsın mı?"),
                iptal ? QStringLiteral("Siparişi iptal et") : QStringLiteral("İptali geri al"), a);
            if (!ben || !evet)
                co_return;
            // Set before the rebuild, so the new cancel and save buttons come up disabled while
            // the write is under way.
            ben->d_->durumMesgul = true;
            ben->yenile();
            const Json govde = SsIslemIstemci::iptalGovdesi(iptal);
            QPointer<SsYazmaAkisi> akis = ben->d_->iptalAkisi;
            const SsYazmaSonucu s =
                co_await ssYaz(akis, govde,
                               ssGonderim(&ssAktarim(ben->oturum_),
                                          SsIslemIstemci::yol(ben->no_, QStringLiteral("iptal")), govde));
            if (!ben)
                co_return;
            // Three outcomes follow. Success shows a notice, a definite failure rebuilds first and
            // then opens the error dialog, and an undecided write opens nothing here, since the
            // band in the status card is bound to this flow.
            ben->d_->durumMesgul = false;
            if (s.tamam) {
                dpxBildirim(
                    ben, iptal ? QStringLiteral("Sipariş iptal edildi") : QStringLiteral("İptal geri alındı"),
                    {.alt = s.mesaj()});
            } else if (!s.belirsiz) {
                ben->yenile();
                co_await dpxHata(ben, QStringLiteral("İşlem yapılamadı"), s.hata);
                if (!ben)
                    co_return;
            }
            // Done or open: what the store has now is read again.
            ssIslemProvider(ben->oturum_).yenile(ben->no_);
            // Tells the owner that the order may have changed. This also runs after a definite
            // failure, once its dialog is closed.
            if (ben->degisti_)
                ben->degisti_();
        }(ben, iptal);
    });
    auto *durumGovde = new QWidget;
    auto *dg = dpxDikeyDuzen(durumGovde, 8);
    // Without a status list there is nothing to pick, so the picker, the ticks and the save button
    // are left out; the cancel button in the card's title row remains.
    if (islem.durumlar.isEmpty()) {
        dg->addWidget(
            ssEtiket(QStringLiteral("Durum listesi mağazadan okunamadı. Site bağlantısını kontrol edin."), 12,
                     QFont::Normal, gri500));
    } else {
        QList<DpxSecenek<qint64>> ogeler;
        for (const SsIslemDurumu &s : islem.durumlar)
            ogeler << DpxSecenek<qint64>{s.id, s.baslik};
        auto *secici = new DpxSecici<qint64>(d_->durum, ogeler, [this](const qint64 &id) { d_->durum = id; });
        secici->setObjectName(QStringLiteral("ss-durum"));
        dg->addWidget(secici);
        dg->addWidget(ssEtiket(QStringLiteral("MÜŞTERİYİ HABERDAR ET"), 10, QFont::Bold, gri500));
        auto *kutular = new QHBoxLayout;
        // deger points into Durum, which stays in place across rebuilds, so a tick is kept at
        // once. This local name hides the card builder of the same name until the end of the
        // block.
        const auto kutu = [this, kutular](const char *ad, const QString &etiket, bool *deger) {
            auto *k = new DpxOnayKutusu(*deger, etiket);
            // The handler stores the tick and also hands it back to the box. The return lock boxes
            // further down leave out that second step on purpose, as their value changes only
            // through a write.
            k->setDegisti([k, deger](bool v) {
                *deger = v;
                k->setDeger(v);
            });
            k->setObjectName(QString::fromLatin1(ad));
            kutular->addWidget(k);
        };
        kutu("ss-sms", QStringLiteral("SMS"), &d_->sms);
        kutu("ss-eposta", QStringLiteral("E-Posta"), &d_->eposta);
        kutu("ss-bildirim", QStringLiteral("Site İçi Bildirim"), &d_->bildirim);
        kutular->addStretch(1);
        dg->addLayout(kutular);
        auto *kilit = new DpxOnayKutusu(
            d_->kilit, QStringLiteral("Üye, bu siparişi iptal edemesin"),
            QStringLiteral(
                "Üyeler siparişlerini kendileri iptal edebilir. Bu kutu işaretliyse iptal edemezler."));
        kilit->setDegisti([this, kilit](bool v) {
            d_->kilit = v;
            kilit->setDeger(v);
        });
        kilit->setObjectName(QStringLiteral("ss-kilit"));
        dg->addWidget(kilit);
        auto *kaydet =
            new DpxDugme({.etiket = QStringLiteral("Kaydet"), .simge = Ikon{0xf00c}, .birincil = true});
        kaydet->setObjectName(QStringLiteral("ss-durum-kaydet"));
        kaydet->setEnabled(!d_->durumMesgul && d_->durumAkisi->yeniIslemeAcik());
        yetki(kaydet);
        kaydet->setEylem([ben] {
            [](QPointer<SsIslemBolumu> ben) -> QCoro::Task<> {
                // The reference is used only before the first wait. son holds a value here,
                // because this button is built only from a reading.
                const auto &d = *ben->d_;
                const Soru soru =
                    durumSorusu(*d.son, d.durum.value_or(0), d.sms, d.eposta, d.bildirim, d.kilit);
                DpxOnayAyari a;
                a.maddeler = soru.maddeler;
                const bool evet = co_await dpxOnay(ben, soru.baslik, QStringLiteral("Kaydet"), a);
                if (!ben || !evet)
                    co_return;
                ben->d_->durumMesgul = true;
                ben->yenile();
                const Json govde =
                    SsIslemIstemci::durumGovdesi(ben->d_->durum.value_or(0), ben->d_->sms, ben->d_->eposta,
                                                 ben->d_->bildirim, ben->d_->kilit);
                // The flow is held by a guarded pointer, since it may go away together with the
                // section while the write is pending.
                QPointer<SsYazmaAkisi> akis = ben->d_->durumAkisi;
                const SsYazmaSonucu s =
                    co_await ssYaz(akis, govde,
                                   ssGonderim(&ssAktarim(ben->oturum_),
                                              SsIslemIstemci::yol(ben->no_, QStringLiteral("durum")), govde));
                if (!ben)
                    co_return;
                ben->d_->durumMesgul = false;
                if (s.tamam) {
                    dpxBildirim(ben, QStringLiteral("Durum kaydedildi"), {.alt = s.mesaj()});
                } else if (!s.belirsiz) {
                    ben->yenile();
                    co_await dpxHata(ben, QStringLiteral("Kaydedilemedi"), s.hata);
                    if (!ben)
                        co_return;
                }
                ssIslemProvider(ben->oturum_).yenile(ben->no_);
                if (ben->degisti_)
                    ben->degisti_();
            }(ben);
        });
        dg->addWidget(kaydet, 0, Qt::AlignLeft);
    }
    // Shared by both bands: once an undecided write is looked at again, the order is reloaded and
    // the owner is told, the same two steps that end a normal write.
    const auto yenidenOku = [ben] {
        if (!ben)
            return;
        ssIslemProvider(ben->oturum_).yenile(ben->no_);
        if (ben->degisti_)
            ben->degisti_();
    };
    // Both flows report in this card, because the cancel button sits in its title row and has no
    // body of its own.
    dg->addWidget(new SsBelirsizBandi(d_->durumAkisi, yenidenOku));
    dg->addWidget(new SsBelirsizBandi(d_->iptalAkisi, yenidenOku));
    d->addWidget(kutu(QStringLiteral("Sipariş Durumu"), iptalDugmesi, durumGovde));

    // The notes card.
    auto *notGovde = new QWidget;
    auto *ng = dpxDikeyDuzen(notGovde, 6);
    if (islem.notlar.isEmpty())
        ng->addWidget(ssEtiket(QStringLiteral("Henüz not eklenmemiş."), 12, QFont::Normal, gri500));
    for (const SsNot &n : islem.notlar) {
        auto *satir = new QFrame;
        satir->setObjectName(QStringLiteral("ssNot"));
        satir->setStyleSheet(
            QStringLiteral("QFrame#ssNot{background:%1;border-radius:8px;}").arg(Tema::stilRengi(gri50)));
        auto *sd = new QVBoxLayout(satir);
        sd->setContentsMargins(10, 6, 6, 8);
        auto *ust = new QHBoxLayout;
        // A note without an operator starts with a dash, and the date is added after a dot only
        // when there is one.
        QString bas = n.operator_.isEmpty() ? QStringLiteral("—") : n.operator_;
        if (!n.tarih.isEmpty())
            bas += QStringLiteral(" · ") + n.tarih;
        ust->addWidget(ssEtiket(bas, 11, QFont::Medium, gri500));
        if (n.musteriGorebilir)
            ust->addWidget(ssRozet(QStringLiteral("müşteri görebilir"), QColor::fromRgb(yesil700)));
        ust->addStretch(1);
        auto *sil = new DpxDugme({.simge = Ikon{0xf2ed, IkonStili::Cizgi},
                                  .ipucu = QStringLiteral("Notu sil"),
                                  .ic = {6, 4, 6, 4}});
        sil->setObjectName(QStringLiteral("ss-not-sil-%1").arg(n.id));
        yetki(sil);
        // The handler takes copies of the note and the order number, so it does not depend on the
        // reading that this loop walks through.
        sil->setEylem(
            [ben, c, oturum, n, no = no_] { notSil(QPointer<QWidget>(ben.data()), c, oturum, no, n); });
        ust->addWidget(sil);
        sd->addLayout(ust);
        QLabel *icerik = ssEtiket(n.icerik, 12, QFont::Normal, kul900);
        icerik->setWordWrap(true);
        icerik->setTextInteractionFlags(Qt::TextSelectableByMouse);
        sd->addWidget(icerik);
        ng->addWidget(satir);
    }
    auto *alan = new QPlainTextEdit;
    alan->setObjectName(QStringLiteral("ss-not-icerik"));
    alan->setPlaceholderText(QStringLiteral("Notunuzu buraya girin"));
    alan->setPlainText(d_->notMetni);
    alan->setFixedHeight(64);
    // The draft is saved on each keystroke, because any rebuild replaces the editor and fills the
    // new one from notMetni. Connecting after setPlainText() keeps that filling from being
    // reported as typing.
    connect(alan, &QPlainTextEdit::textChanged, this, [this, alan] { d_->notMetni = alan->toPlainText(); });
    ng->addWidget(alan);
    auto *notAlt = new QHBoxLayout;
    auto *acik = new DpxOnayKutusu(d_->notAcik, QStringLiteral("Müşteri görebilir"));
    acik->setDegisti([this, acik](bool v) {
        d_->notAcik = v;
        acik->setDeger(v);
    });
    acik->setObjectName(QStringLiteral("ss-not-acik"));
    notAlt->addWidget(acik);
    notAlt->addStretch(1);
    auto *notKaydet =
        new DpxDugme({.etiket = QStringLiteral("Kaydet"), .simge = Ikon{0x2b}, .birincil = true});
    notKaydet->setObjectName(QStringLiteral("ss-not-kaydet"));
    notKaydet->setEnabled(!d_->notMesgul);
    yetki(notKaydet);
    notKaydet->setEylem([ben, c, oturum] {
        if (!ben)
            return;
        const QString metin = ben->d_->notMetni.trimmed();
        // A note of blanks only is ignored. The busy flag is checked here as well as in the
        // button's enabled state, so a second call cannot send the note twice.
        if (metin.isEmpty() || ben->d_->notMesgul)
            return;
        ben->d_->notMesgul = true;
        const bool acik = ben->d_->notAcik;
        // The id is asked for by content: text and visibility together form the key. "Hazır" gives
        // "Hazır|1" when the customer may see it and "Hazır|0" when not, so changing just the tick
        // also changes the key.
        const QString kimlik =
            ben->d_->notKimligi.al(metin + (acik ? QStringLiteral("|1") : QStringLiteral("|0")));
        notEkle(QPointer<QWidget>(ben.data()), c, oturum, ben->no_, metin, acik, kimlik, [ben](bool tamam) {
            if (!ben)
                return;
            ben->d_->notMesgul = false;
            // Only a success releases the id and empties the draft. After a failure the text, the
            // tick and the id holder stay as they were, so the user can press save again.
            if (tamam) {
                ben->d_->notKimligi.birak();
                ben->d_->notMetni.clear();
                ben->d_->notAcik = false;
            }
            ben->yenile();
        });
        // Runs while the write is still pending, to show the save button disabled.
        ben->yenile();
    });
    notAlt->addWidget(notKaydet);
    ng->addLayout(notAlt);
    auto *sayac = ssRozet(QString::number(islem.notlar.size()), QColor::fromRgb(gri500));
    d->addWidget(kutu(QStringLiteral("Sipariş Notları"), sayac, notGovde));

    // The line card, only with line states.
    if (islem.kalemler.isEmpty())
        return;
    // The reading knows the lines by id and state only; their titles come from the list given to
    // the constructor.
    QMap<qint64, QString> adlar;
    for (const SsKalem &k : kalemler_)
        adlar.insert(k.id, k.baslik);
    QList<DpxSecenek<QString>> secenekler;
    for (const auto &[kod, ad] : islem.kalemDurumlari)
        secenekler << DpxSecenek<QString>{kod, ad};
    // The one path for the three kinds of line change: a status for all lines, a status for one
    // line, and a return lock for one line. Handlers keep their own copy of it, so it outlives
    // this call.
    const auto uygula = [ben, c](QString baslik, QString durum, std::optional<bool> kilit,
                                 std::optional<qint64> id) {
        [](QPointer<SsIslemBolumu> ben, SsIslemIstemci *c, QString baslik, QString durum,
           std::optional<bool> kilit, std::optional<qint64> id) -> QCoro::Task<> {
            if (!ben || !ben->d_->son)
                co_return;
            const Soru soru = kalemSorusu(*ben->d_->son, durum, kilit, id);
            DpxOnayAyari a;
            a.maddeler = soru.maddeler;
            const bool evet = co_await dpxOnay(ben, baslik, QStringLiteral("Uygula"), a);
            if (!ben || !evet)
                co_return;
            ben->d_->kalemMesgul = true;
            ben->yenile();
            const Json govde = SsIslemIstemci::kalemGovdesi(durum, kilit, id);
            // The id is tied to the body, so it has to be taken from exactly the body that is
            // sent.
            const QString kimlik = ben->d_->kalemKimligi.al(govde);
            const QString no = ben->no_;
            QCoro::Task<IstekYaniti<QString>> yazim =
                yanitiBekle(c->yaz(no, QStringLiteral("kalem"), govde, kimlik));
            const IstekYaniti<QString> yanit = co_await std::move(yazim);
            if (!ben)
                co_return;
            // The id holder hears of every answer, good or bad, before the dialogs. No rebuild
            // follows clearing the flag, so the line controls stay disabled until the reload below
            // or another signal redraws them.
            ben->d_->kalemKimligi.sonuc(yanit.hata);
            ben->d_->kalemMesgul = false;
            if (yanit.deger)
                dpxBildirim(ben, QStringLiteral("Kalem güncellendi"), {.alt = yanit.deger->trimmed()});
            else
                co_await dpxHata(ben, QStringLiteral("Uygulanamadı"), etHataMetni(yanit.hata));
            if (!ben)
                co_return;
            // Read again after a failure too, so the pickers go back to what the store holds.
            ssIslemProvider(ben->oturum_).yenile(no);
        }(ben, c, std::move(baslik), std::move(durum), kilit, id);
    };
    auto *toplu = new QToolButton;
    toplu->setObjectName(QStringLiteral("ss-kalem-toplu"));
    toplu->setText(QStringLiteral("Tümüne uygula ▾"));
    toplu->setToolTip(QStringLiteral("Tüm kalemlere uygula"));
    toplu->setPopupMode(QToolButton::InstantPopup);
    toplu->setStyleSheet(
        QStringLiteral("QToolButton{background:%1;border:1px solid %2;border-radius:8px;padding:4px 10px;"
                       "color:%3;font-weight:600;}QToolButton::menu-indicator{image:none;width:0;}")
            .arg(Tema::stilRengi(beyaz), Tema::stilRengi(gri300), Tema::stilRengi(gri700)));
    auto *menu = new QMenu(toplu);
    // kod and ad refer into the reading, which may be replaced before the menu is used, so the
    // action takes copies of them.
    for (const auto &[kod, ad] : islem.kalemDurumlari)
        menu->addAction(ad, this, [uygula, kod = kod, ad = ad] {
            uygula(QStringLiteral("Tüm kalemler \"%1\" olsun mu?").arg(ad), kod, std::nullopt, std::nullopt);
        });
    toplu->setMenu(menu);
    toplu->setEnabled(!d_->kalemMesgul);
    yetki(toplu);
    auto *kalemGovde = new QWidget;
    auto *kg = dpxDikeyDuzen(kalemGovde, 6);
    for (const SsKalemDurumu &k : islem.kalemler) {
        auto *satir = new QHBoxLayout;
        // A line whose id is not among the titles is still listed by number: id 42 shows as "Kalem
        // #42".
        QLabel *ad =
            ssEtiket(adlar.value(k.id, QStringLiteral("Kalem #%1").arg(k.id)), 12, QFont::Medium, kul900);
        ad->setWordWrap(true);
        ad->setMaximumHeight(34);
        satir->addWidget(ad, 1);
        auto *secici = new DpxSecici<QString>(k.durum, secenekler, [uygula, k](const QString &kod) {
            // Picking the status that the line already has, or none, sends nothing.
            if (kod.isEmpty() || kod == k.durum)
                return;
            uygula(QStringLiteral("Kalem durumu değişsin mi?"), kod, std::nullopt, k.id);
        });
        secici->setObjectName(QStringLiteral("ss-kalem-durum-%1").arg(k.id));
        secici->setEnabled(!d_->kalemMesgul);
        yetki(secici);
        satir->addWidget(secici);
        // The box shows the loaded value; a click only asks.
        auto *kilit = new DpxOnayKutusu(k.iadeKilit, QStringLiteral("İade edemesin"), QString(),
                                        [this, uygula, k](bool yeni) {
                                            // The box is not disabled during a write as the picker
                                            // is, so the click itself has to be turned away.
                                            if (d_->kalemMesgul)
                                                return;
                                            // The empty status leaves the line's state alone and
                                            // only the lock is sent. If the user declines, the box
                                            // still shows the loaded value.
                                            uygula(yeni ? QStringLiteral("Üye bu ürünü iade edemesin mi?")
                                                        : QStringLiteral("Üye bu ürünü iade edebilsin mi?"),
                                                   QString(), yeni, k.id);
                                        });
        kilit->setObjectName(QStringLiteral("ss-kalem-kilit-%1").arg(k.id));
        kilit->setToolTip(QStringLiteral("İşaretliyse üye bu ürünü iade edemez"));
        yetki(kilit);
        satir->addWidget(kilit);
        kg->addLayout(satir);
    }
    d->addWidget(kutu(QStringLiteral("Kalem Durumları"), toplu, kalemGovde));
}

} // namespace tarvix
