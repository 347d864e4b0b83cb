/*
 * Shows the stock state of one invoice and runs the actions on it. ciz rebuilds the whole card
 * from the watched preparation, mesgul_ and the phase of the write flow akis_, so the handlers
 * change those and redraw instead of editing widgets. Marking as "stok_disi" and undoing go
 * through calistir, which sends, and sonuclandir, which settles the outcome; posting to stock has
 * its own dialog. While an outcome is open the card offers only the two ways to settle it, also
 * after a restart, when the constructor restores the write from the pending file.
 */
#include "app/ekranlar/fatura/fat_stok_isle_karti.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/ekranlar/fatura/fat_stok_isle_penceresi.h"
#include "app/ekranlar/fatura/fat_yazma.h"
#include "app/ekranlar/fatura/fat_yazma_akislari.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/iki_satir_etiket.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

using namespace Tema::Palet;

constexpr Ikon kDepoIkonu{0xf494};

// This and the three text helpers below treat every value other than "geri_al" as "stok_disi", an
// empty one included.
QString turEtiketi(const QString &tur) {
    return tur == u"geri_al" ? QStringLiteral("Geri Al") : QStringLiteral("Stok dışı");
}
QString olumluMetni(const QString &tur) {
    return tur == u"geri_al" ? QStringLiteral("geri alındı") : QStringLiteral("stok dışı işaretlendi");
}
// With olumluMetni, the pair of endings from which fatBelirsizMetni builds its text.
QString olumsuzMetni(const QString &tur) {
    return tur == u"geri_al" ? QStringLiteral("geri alınmadı") : QStringLiteral("stok dışı işaretlenmedi");
}
// The same words stokDisi and geriAl pass on a fresh press; here they are found from tur, for a
// write that was restored or is sent again.
QString basariMetni(const QString &tur) {
    return tur == u"geri_al" ? QStringLiteral("Geri alındı") : QStringLiteral("Stok dışı işaretlendi");
}

} // namespace

std::pair<QString, QRgb> fatStokDurumu(const QString &durum) {
    if (durum == u"bekliyor")
        return {QStringLiteral("Stoğa işlenmedi"), mavi600};
    if (durum == u"kismi")
        return {QStringLiteral("Kısmen işlendi"), amber600};
    if (durum == u"islendi")
        return {QStringLiteral("Stoğa işlendi"), yesil700};
    if (durum == u"stok_disi")
        return {QStringLiteral("Stok dışı"), gri500};
    // A state not known here is shown as the server sent it, in the colour of a waiting invoice.
    return {durum, mavi600};
}

QStringList fatStokIslenenler(const FsHazirlik &h) {
    QStringList l;
    for (const FsKalem &k : h.kalemler) {
        if (!k.islendi)
            continue;
        QString m = k.sira >= 1 ? QString::number(k.sira) + QStringLiteral(". ") : QString();
        m += k.ad + QStringLiteral(" → ");
        if (k.karar == u"stok_disi") {
            m += QStringLiteral("stok dışı");
        } else {
            QStringList hedefler;
            for (const FsHareket &hr : k.hareketler)
                hedefler << hr.kart.ad + QStringLiteral(" (+") + crSayi(hr.miktar) + u')';
            m += hedefler.join(QStringLiteral(", "));
        }
        l << m;
    }
    return l;
}

// Keeps the watch on the preparation alive as long as the card. Defined here, it keeps the
// provider's type out of the class declaration.
struct FatStokIsleKarti::Izleme {
    SaglayiciAilesi<qint64, FsHazirlik>::Izleme hazirlik;
};

FatStokIsleKarti::FatStokIsleKarti(Kapsayici &oturum, qint64 faturaId, QWidget *ust)
    : QWidget(ust), oturum_(oturum), faturaId_(faturaId), izleme_(std::make_unique<Izleme>()) {
    setObjectName(QStringLiteral("stok-karti"));
    dizi_ = dpxDikeyDuzen(this);
    izleme_->hazirlik = fsHazirlikProvider(oturum).izle(faturaId);
    // Each change of the preparation redraws the card; the state already there is drawn by the ciz
    // call at the end of the constructor.
    connect(&izleme_->hazirlik.sinyal(), &SaglayiciSinyali::degisti, this, &FatStokIsleKarti::ciz);
    const FsIstemci istemci = fsIstemciProvider(oturum_);
    QPointer<FatStokIsleKarti> ben(this);
    // The read-back works from the stored body alone, so it can also settle a write restored from
    // the file; the first argument is not used.
    FsDurumAkisi::GovdeliSonuclandirma oku = [istemci](QString, Json govde) {
        return fsDurumOku(istemci, std::move(govde));
    };
    // A second send goes only when the user asks for it, after the read-back.
    akis_ =
        new FsDurumAkisi({}, std::move(oku),
                         YazmaAkisiAyari{.gecikme = std::chrono::milliseconds(0), .otomatikTekrar = 0}, this);
    // The file has to be attached before the restore below, which looks for an earlier write. The
    // key contains the invoice, so cards of different invoices do not pick up each other's writes.
    if (std::shared_ptr<BekleyenYazmalar> dosya = fatBekleyenDosyasi(oturum_); !dosya->yol().isEmpty())
        akis_->bekleyenDosyasiAyarla(std::move(dosya), fsDurumAnahtari(faturaId_));
    // The file holds a body, not a function, so the sender is built anew from the restored body.
    if (akis_->bekleyeniGeriYukle(
            [istemci](const Json &govde) { return fsDurumGonderimi(istemci, govde); })) {
        // An attempt left open by an earlier run: read back once, without a question.
        QTimer::singleShot(0, this, [ben] {
            // This runs on a later turn of the event loop, so the card and the open body are
            // checked again.
            if (ben && ben->akis_->govde()) {
                const QString tur = azS(azAlan(*ben->akis_->govde(), "tur"));
                // Set before the read-back so that the handlers return early while it runs;
                // sonuclandir clears it.
                ben->mesgul_ = true;
                ben->sonuclandir(std::nullopt, tur, basariMetni(tur), false);
            }
        });
    }
    ciz();
}

// Defined here because unique_ptr needs the complete Izleme to delete it.
FatStokIsleKarti::~FatStokIsleKarti() = default;

// The pointer leads into the watched state and is not a copy; it is null while there is no value.
// The handlers fetch it anew and read what they need before they suspend.
const FsHazirlik *FatStokIsleKarti::hazirlik() const {
    const auto &d = izleme_->hazirlik.durum().deger;
    return d ? &*d : nullptr;
}

QStringList FatStokIsleKarti::eylemler() const {
    return fatDugmeEtiketleri(dugmeler_);
}

DpxDugme *FatStokIsleKarti::dugme(const QString &etiket) const {
    return fatDugmeBul(dugmeler_, etiket);
}

void FatStokIsleKarti::ciz() {
    // The old card may hold the button just pressed: it goes at the next turn of the event loop.
    if (icerik_) {
        // deleteLater leaves the old card alive for a moment, so it is hidden and taken out of the
        // layout now; otherwise both cards could show at once.
        icerik_->hide();
        dizi_->removeWidget(icerik_);
        icerik_->deleteLater();
        icerik_ = nullptr;
    }
    // The list points at buttons of the old card. It is emptied before the early return below, so
    // that dugme() and eylemler() cannot hand out a button about to be deleted.
    dugmeler_.clear();
    const FsHazirlik *h = hazirlik();
    // Without a preparation there is nothing to say, so the whole widget disappears instead of
    // showing an empty frame.
    setVisible(h != nullptr);
    if (!h)
        return;
    const auto [etiket, renk] = fatStokDurumu(h->durum);
    auto *baslik = new DpxKartBasligi(kDepoIkonu, QColor(renk), QStringLiteral("Stok"), etiket);
    auto *govde = new QWidget;
    auto *dikey = dpxDikeyDuzen(govde, 6, {16, 12, 16, 14});
    const auto gri = [govde](const QString &metin) {
        QLabel *e = fatYazi(metin, 12, gri500, govde, QFont::Normal, false);
        e->setWordWrap(true);
        return e;
    };
    // The processing time comes first; the note is shown only when there is no time.
    if (!h->islemZamani.isEmpty())
        dikey->addWidget(gri((h->otomatik ? QStringLiteral("Otomatik işlendi") : QStringLiteral("İşlendi")) +
                             QStringLiteral(" · ") + crTarihSaat(h->islemZamani)));
    else if (!h->islemNotu.isEmpty())
        dikey->addWidget(gri(h->islemNotu));
    for (const QString &satir : fatStokIslenenler(*h)) {
        auto *e = new IkiSatirEtiket(satir, govde);
        e->setObjectName(QStringLiteral("islenen"));
        e->setFont(dpxYazi(12.8));
        e->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(gri700)));
        dikey->addWidget(e);
    }
    QPointer<FatStokIsleKarti> ben(this);
    auto *satir = dpxYatayDuzen(nullptr, 8, {0, 4, 0, 0});
    // Every button is made here, so all of them are disabled while a write runs and all can be
    // found through dugme().
    const auto ekle = [&](DpxDugme::Ayar ayar) {
        auto *d = new DpxDugme(std::move(ayar), govde);
        d->setEnabled(!mesgul_);
        dugmeler_.append(d);
        satir->addWidget(d);
    };
    // The body is needed as well as the phase: the note names the action, and that is read from
    // the body.
    const bool acik = belirsiz() && akis_->govde();
    if (acik) {
        // Nothing else goes on this invoice's stock until the open write is settled.
        const QString tur = azS(azAlan(*akis_->govde(), "tur"));
        auto *not_ = new FatNot(QStringLiteral("Önceki “") + turEtiketi(tur) +
                                    QStringLiteral("” işleminin sonucu belirsiz. Durum yukarıdaki gibiyse "
                                                   "“Kaydedildi say”; değilse aynı işlemle yeniden gönderin: "
                                                   "iki kez işlenmez."),
                                QStringLiteral("uyari"), govde);
        not_->setObjectName(QStringLiteral("belirsiz-not"));
        dikey->addWidget(not_);
        // The handlers hold a QPointer and not this, so a press that arrives after the card is
        // gone does nothing.
        ekle({.etiket = QStringLiteral("Kaydedildi say"), .simge = Ikon{0xf00c}, .eylem = [ben] {
                  if (ben)
                      ben->kaydedildiSay();
              }});
        ekle({.etiket = QStringLiteral("Aynı işlemle yeniden gönder"),
              .simge = Ikon{0xf01e},
              .birincil = true,
              .eylem = [ben] {
                  if (ben)
                      ben->tekrarGonder();
              }});
    } else if (h->gecersiz) {
        // Tested after the open branch, so a write left open on an invoice that has become invalid
        // can still be settled.
        dikey->addWidget(new FatNot(QStringLiteral("İptal edilmiş ya da reddedilmiş fatura stoğa işlenemez."),
                                    QStringLiteral("uyari"), govde));
    } else {
        if (!h->islenmis() && !h->bekleyenler().isEmpty()) {
            DpxDugme::Ayar a{.etiket = QStringLiteral("Stoğa İşle"), .simge = Ikon{0xf0fe}, .birincil = true};
            // Nothing may be posted before the server offers a warehouse to post to.
            if (h->depolar.isEmpty())
                a.ipucu = QStringLiteral("Depo seçin.");
            else
                a.eylem = [ben] {
                    if (ben)
                        ben->stogaIsle();
                };
            ekle(std::move(a));
        }
        // Offered only in the waiting state; an invoice in "kismi" or "islendi" does not get this
        // button.
        if (h->durum == u"bekliyor")
            ekle({.etiket = QStringLiteral("Stok dışı"),
                  .simge = Ikon{0xf05e},
                  .eylem =
                      [ben] {
                          if (ben)
                              ben->stokDisi();
                      },
                  .ipucu = QStringLiteral("Hizmet/gider faturası: stok hareketi yok")});
        if (h->geriAlinabilir())
            ekle({.etiket = QStringLiteral("Geri Al"), .simge = Ikon{0xf0e2}, .eylem = [ben] {
                      if (ben)
                          ben->geriAl();
                  }});
    }
    // An invalid invoice offers nothing, not even the busy mark.
    const bool donuyor = mesgul_ && (acik || !h->gecersiz);
    if (donuyor)
        satir->addWidget(new DpxDonenSimge(13, mavi600, govde), 0, Qt::AlignVCenter);
    satir->addStretch(1);
    // The row was made without a parent and gets an owner only through addLayout, so a row with
    // nothing to show is deleted here.
    if (!dugmeler_.isEmpty() || donuyor)
        dikey->addLayout(satir);
    else
        delete satir;
    icerik_ = new DpxKart(baslik, govde);
    dizi_->addWidget(icerik_);
}

void FatStokIsleKarti::tazele() {
    // The preparation reads again with every invoice refresh: one step serves the card and the
    // other invoice screens.
    fatTazele(oturum_);
}

// The dialog does its own sending, so neither akis_ nor mesgul_ is involved; the card only reads
// again when the dialog reports that something was posted.
QCoro::Task<> FatStokIsleKarti::stogaIsle() {
    const FsHazirlik *h = hazirlik();
    if (!h || mesgul_)
        co_return;
    QPointer<FatStokIsleKarti> ben(this);
    const bool islendi = co_await fatStokIslePenceresi(this, oturum_, *h);
    if (ben && islendi)
        ben->tazele();
}

QCoro::Task<> FatStokIsleKarti::stokDisi() {
    const FsHazirlik *h = hazirlik();
    if (!h || mesgul_)
        co_return;
    QPointer<FatStokIsleKarti> ben(this);
    DpxOnayAyari soru{.metin = h->tedarikci + QStringLiteral(" · ") + h->faturaNo,
                      .maddeler = {QStringLiteral("Hizmet / gider faturalarında stok hareketi oluşmaz."),
                                   QStringLiteral("İstediğinizde \"Geri Al\" ile geri dönebilirsiniz.")}};
    const bool evet = co_await dpxOnay(this, QStringLiteral("Fatura stok dışı işaretlensin mi?"),
                                       QStringLiteral("Stok dışı"), std::move(soru));
    // The state may have changed while the question was open. calistir therefore checks the
    // preparation and mesgul_ once more before it sends.
    if (ben && evet)
        co_await ben->calistir(QStringLiteral("stok_disi"), QStringLiteral("Stok dışı işaretlendi"));
}

// Takes the same way as stokDisi, with the question marked as dangerous because it cancels stock
// entries already made.
QCoro::Task<> FatStokIsleKarti::geriAl() {
    const FsHazirlik *h = hazirlik();
    if (!h || mesgul_)
        co_return;
    QPointer<FatStokIsleKarti> ben(this);
    DpxOnayAyari soru{
        .metin = h->faturaNo,
        .maddeler = {QStringLiteral("Bu faturadan yapılan stok girişleri ters çıkışla iptal edilir."),
                     QStringLiteral("Kart maliyeti, bizden sonra değişmediyse eski haline döner.")},
        .tehlike = true};
    const bool evet = co_await dpxOnay(this, QStringLiteral("Stok işlemi geri alınsın mı?"),
                                       QStringLiteral("Geri al"), std::move(soru));
    if (ben && evet)
        co_await ben->calistir(QStringLiteral("geri_al"), QStringLiteral("Geri alındı"));
}

// Remembers a single key with its id. The same key asked twice gives the same id; another key in
// between replaces the pair, so going back to the first one brings a new id.
QString FatStokIsleKarti::kimlikIcin(const QString &anahtar) {
    if (kimlik_.isEmpty() || anahtar != kimlikAnahtari_) {
        kimlikAnahtari_ = anahtar;
        kimlik_ = modulIslemIdUret();
    }
    return kimlik_;
}

bool FatStokIsleKarti::belirsiz() const {
    return akis_->asama() == YazmaAsamasi::belirsiz;
}

// Sends a new write or repeats the open one, then leaves the outcome to sonuclandir. The texts are
// taken by value because they must live in the coroutine's frame across the awaits.
QCoro::Task<> FatStokIsleKarti::calistir(QString tur, QString basari) {
    const FsHazirlik *h = hazirlik();
    if (!h || mesgul_)
        co_return;
    QPointer<FatStokIsleKarti> ben(this);
    QPointer<FsDurumAkisi> akis(akis_);
    const Json govde = fsDurumGovdesi(faturaId_, tur);
    // The bodies are compared, so the open action itself may pass and be repeated below, while a
    // different action on this invoice is turned away.
    if (belirsiz() && akis_->govde() && *akis_->govde() != govde) {
        const QString baslik = QStringLiteral("Önceki işlem sonuçlanmadı");
        const QString metin =
            QStringLiteral("Bu faturanın önceki işleminin sonucu belirsiz: önce onu sonuçlandırın.");
        co_await dpxHata(this, baslik, metin);
        co_return;
    }
    // Set before the first send and drawn at once, which disables the buttons; each way out from
    // here on has to clear it again.
    mesgul_ = true;
    ciz();
    // The same action on the same posting keeps its id, so a second press after a lost answer is
    // recognised by the server; the posting's next state brings a new one. An open outcome goes
    // again under the id it went with.
    std::optional<QString> sonuc;
    if (belirsiz()) {
        // The flow still holds the open body, so no key or id is worked out on this path.
        sonuc = co_await akis->tekrarDene();
    } else {
        // An invoice still waiting and without a processing time gives "stok_disi:bekliyor:" as
        // the key. Once it is marked, the state differs and so does the key.
        const QString kimlik = kimlikIcin(tur + u':' + h->durum + u':' + h->islemZamani);
        FsDurumAkisi::Gonderim g = fsDurumGonderimi(fsIstemciProvider(oturum_), govde);
        // The flow's state error only (a write of this card still open): no await inside a catch.
        std::optional<QString> durumHatasi;
        try {
            sonuc = co_await akis->yazKimlikle(govde, kimlik, std::move(g));
        } catch (const std::exception &hata) {
            durumHatasi = QString::fromUtf8(hata.what());
        }
        // The busy mark is cleared and redrawn before the message box, so the card is usable again
        // whatever happens to the box. sonuclandir is not called, since this write never started.
        if (durumHatasi) {
            if (!ben)
                co_return;
            mesgul_ = false;
            ciz();
            const QString baslik = QStringLiteral("İşlem yapılamadı");
            co_await dpxHata(this, baslik, *durumHatasi);
            co_return;
        }
    }
    if (!ben || !akis)
        co_return;
    co_await sonuclandir(std::move(sonuc), std::move(tur), std::move(basari), true);
}

// Brings a send to one of three ends: a value in sonuc is success, an open phase stays unclear or
// is read back as not done, and anything else is a refusal. With soru false, as at start-up, an
// outcome that stays open brings no box, just the card's own note and buttons.
QCoro::Task<> FatStokIsleKarti::sonuclandir(std::optional<QString> sonuc, QString tur, QString basari,
                                            bool soru) {
    QPointer<FatStokIsleKarti> ben(this);
    QPointer<FsDurumAkisi> akis(akis_);
    std::optional<YazmaSorgusu> okunan;
    // An open send is read back before anything is said about it. okunan stays empty when no
    // read-back was needed, and the success message below depends on that.
    if (!sonuc && akis->asama() == YazmaAsamasi::belirsiz) {
        okunan = co_await akis->durumuSor();
        if (!ben || !akis)
            co_return;
        // A success without a message becomes an empty text and not an empty optional, so it still
        // counts as success.
        if (akis->asama() == YazmaAsamasi::basarili)
            sonuc = akis->sonuc().value_or(QString());
    }
    const QString olumlu = olumluMetni(tur), olumsuz = olumsuzMetni(tur);
    // Cleared only after the read-back, but before the redraws and before a repeat at the end,
    // because calistir returns at once while it is set.
    mesgul_ = false;
    bool yeniden = false;
    if (sonuc) {
        // The flow is reset before ciz, which reads its phase and would otherwise draw the buttons
        // for an open write.
        akis->sifirla();
        // Found by the read-back: say so, not the plain success.
        const QString mesaj =
            okunan ? fatBelirsizMetni(true, olumlu, olumsuz) : (sonuc->isEmpty() ? basari : *sonuc);
        tazele();
        ciz();
        dpxBildirim(this, mesaj);
    } else if (akis->asama() == YazmaAsamasi::belirsiz) {
        // The server may have written after all, so the stock state is read again; the question
        // below asks the user to compare with it.
        tazele();
        ciz();
        if (!soru)
            co_return;
        if (okunan == YazmaSorgusu::yok) {
            // Read back as not done: nothing stays open; the same press goes again under the same
            // id (the card's id for this action on this posting), so a late first send is still
            // recognised by the server.
            co_await akis->birak();
            if (!ben)
                co_return;
            // The flow let go of the write after the last redraw, so the card is drawn once more
            // to replace the settling buttons with the normal ones.
            ciz();
            const QString baslik = QStringLiteral("İşlem yapılamadı");
            const QString metin = fatBelirsizMetni(false, olumlu, olumsuz);
            co_await dpxHata(this, baslik, metin);
        } else {
            // Not even the read-back came: never under a failure heading. The same action may go
            // again under its id, which the server answers with its first outcome.
            DpxOnayAyari ayar{
                .metin =
                    fatBelirsizMetni(std::nullopt, olumlu, olumsuz) +
                    QStringLiteral("\nKartta görüyorsanız işlem kaydedilmiştir. Görmüyorsanız aynı işlemle "
                                   "yeniden gönderin: iki kez işlenmez.")};
            QString baslik = QStringLiteral("Sonuç belirsiz");
            // As the card's own button: the house's longer wording does not fit the 420 px box.
            QString etiket = QStringLiteral("Aynı işlemle yeniden gönder");
            yeniden = co_await dpxOnay(this, std::move(baslik), std::move(etiket), std::move(ayar));
        }
    } else {
        // Refused: nothing was written.
        const QString metin = akis->hata() ? akis->hata()->message() : QString();
        // The error text was copied first, since the flow's error need not outlast the reset.
        akis->sifirla();
        ciz();
        const QString baslik = QStringLiteral("İşlem yapılamadı");
        co_await dpxHata(this, baslik, metin);
    }
    // The phase is still open here, so calistir takes its tekrarDene branch and the write goes
    // again under its own id. Another unclear end asks again, so each repeat needs a fresh yes.
    if (ben && yeniden)
        co_await ben->calistir(std::move(tur), std::move(basari));
}

// Settles an open write on the user's word that the card already shows it; calistir is not
// involved.
QCoro::Task<> FatStokIsleKarti::kaydedildiSay() {
    if (!belirsiz() || mesgul_)
        co_return;
    QPointer<FatStokIsleKarti> ben(this);
    // Read before the await, because the flow need not keep the body of a settled write.
    const QString tur = akis_->govde() ? azS(azAlan(*akis_->govde(), "tur")) : QString();
    co_await akis_->kaydedildiSay();
    if (!ben)
        co_return;
    tazele();
    ciz();
    dpxBildirim(this, basariMetni(tur) + QStringLiteral(" sayıldı"));
}

// The action is taken from the open body, so calistir builds an equal body, passes its own
// comparison and repeats the write instead of starting another.
QCoro::Task<> FatStokIsleKarti::tekrarGonder() {
    if (!belirsiz() || mesgul_ || !akis_->govde())
        co_return;
    const QString tur = azS(azAlan(*akis_->govde(), "tur"));
    co_await calistir(tur, basariMetni(tur));
}

} // namespace tarvix
