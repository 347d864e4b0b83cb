/*
 * Asks the user to confirm an approval or a rejection, sends it to the server and reports how it
 * ended. The single window builds its body once from the role, the decision and the GİB
 * requirement, then sends through its base class's write path. The bulk window sorts its tasks
 * into commercial and plain ones, sends them strictly one after another and rebuilds its body from
 * its counters after each step. Both use the same check to settle an unclear outcome. Whatever
 * runs across a co_await holds copies and a QPointer, because the window can be destroyed while a
 * request is under way.
 */
#include "app/ekranlar/fatura/fat_onay_pencereleri.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/fatura/fat_istemci.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/ekranlar/fatura/fat_pencere_kabugu.h"
#include "app/ekranlar/fatura/fat_yazma.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/ikon_etiketi.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// Compares two sentences without regard to case, outer spaces and closing full stops or
// exclamation marks. "Onay kaydedildi !" loses its "!" in the loop and the space before it in the
// second trim, so it equals "Onay kaydedildi". Two empty strings are equal too.
bool fatAyniCumle(const QString &a, const QString &b) {
    const auto yalin = [](QString s) {
        s = s.trimmed();
        // The empty test has to come first: back() must not be called on an empty string, which is
        // what a text made only of dots becomes here.
        while (!s.isEmpty() && (s.back() == u'.' || s.back() == u'!'))
            s.chop(1);
        return s.trimmed();
    };
    return yalin(a).compare(yalin(b), Qt::CaseInsensitive) == 0;
}

} // namespace

using namespace Tema::Palet;

namespace {

// Red stands for a rejection and for the missing GİB tick, amber for approvals that involve a GİB
// answer, green for the remaining cases.
constexpr QRgb kKirmizi = kirmizi600;
constexpr QRgb kAmber = amber700;
constexpr QRgb kYesil = yesil600;

// One of the two GİB choices: a round mark and its text.
class GibSecimi : public FatDaireliSecim {
public:
    GibSecimi(const QString &metin, std::function<void()> sec, QWidget *ust)
        : FatDaireliSecim(std::move(sec), 8, ust) {
        dizi()->addWidget(fatYazi(metin, 12.5, gri700, this), 1);
    }
};

// Picks the title, colour and main button before any window exists, since the base class
// constructor needs them. The rejection is tested first, so rejecting a commercial invoice gets
// the red frame and not the amber one. A non-owner never gets the GİB frame, even when the invoice
// requires an answer. Only the approvals ask for the focus on the cancel button; a rejection puts
// it in the reason field.
FatYazmaPenceresi::Cerceve kararCercevesi(const FatOnayGorevi &g, bool sahip, bool red) {
    const bool gib = sahip && g.gibYanit.gerekli;
    if (red)
        return {.baslik = QStringLiteral("Fatura reddedilsin mi?"),
                .simge = Ikon{0xf057},
                .renk = kKirmizi,
                .genislik = 500,
                .etiket = QStringLiteral("Reddet"),
                .tehlike = true};
    if (gib)
        return {.baslik = QStringLiteral("Bu ticari e-faturayı onaylıyor musunuz?"),
                .simge = Ikon{0xf058},
                .renk = kAmber,
                .genislik = 500,
                .etiket = QStringLiteral("Evet, onaylıyorum"),
                .vazgecOdakli = true};
    return {.baslik = sahip ? QStringLiteral("Faturaya nihai onay verilsin mi?")
                            : QStringLiteral("Fatura firma sahibine gönderilsin mi?"),
            .simge = Ikon{0xf058},
            .renk = kYesil,
            .genislik = 500,
            .etiket = QStringLiteral("Onayla"),
            .vazgecOdakli = true};
}

QLabel *faturaEtiketi(const FatOnayGorevi &g, QWidget *ust) {
    // The number is inserted into markup, so it is escaped: a "<" inside it would otherwise be
    // read as the start of a tag.
    QLabel *l = fatYazi(QStringLiteral("<b>") + fatGorevNo(g).toHtmlEscaped() + QStringLiteral("</b>"), 13,
                        gri900, ust);
    l->setTextFormat(Qt::RichText);
    return l;
}

// The deadline box: red once the deadline passed, amber before; nothing without a date.
void sureKutusuEkle(QVBoxLayout *dizi, const FatGibYanit &gib, QWidget *ust) {
    const QString metin = fatGibSureMetni(gib);
    if (metin.isEmpty())
        return;
    auto *not_ = new FatNot(metin, gib.suresiDoldu ? QStringLiteral("hata") : QStringLiteral("uyari"), ust);
    not_->setObjectName(QStringLiteral("fat-onay-sure"));
    dizi->addWidget(not_);
}

} // namespace

QString fatGibSureMetni(const FatGibYanit &gib) {
    if (gib.sonTarih.isEmpty())
        return {};
    const QString tarih = crTarih(gib.sonTarih);
    // Whether the deadline has passed is taken from suresiDoldu and not worked out from the date,
    // so the text cannot disagree with the colour of the box, which reads the same flag.
    if (gib.suresiDoldu)
        return QStringLiteral("Yanıt süresi ") + tarih +
               QStringLiteral(" tarihinde doldu; fatura kabul edilmiş sayılıyor olabilir.");
    // A missing day count is shown as 0, giving "(0 gün kaldı)".
    return QStringLiteral("Yanıt için son gün: ") + tarih + QStringLiteral(" (") +
           QString::number(gib.kalanGun.value_or(0)) + QStringLiteral(" gün kaldı)");
}

QString fatGorevNo(const FatOnayGorevi &gorev) {
    return gorev.faturaNo.isEmpty() ? QStringLiteral("Fatura #") + QString::number(gorev.faturaId)
                                    : gorev.faturaNo;
}

// The invoice id and the earlier state come by value because the coroutine resumes after its
// caller's expressions are gone. The client is a plain pointer and must outlive the call.
QCoro::Task<bool> fatOnayIslendiMi(FatIstemci *istemci, qint64 faturaId, QString oncekiDurum) {
    const FatOnaylarim kutu = co_await istemci->onaylarim();
    // The first task with this invoice id decides; any one of the three conditions is enough to
    // count the decision as done. Only oncekiDurum is trimmed and upper-cased here, so g.durum is
    // expected in that form already.
    for (const FatOnayGorevi &g : kutu.gorevler)
        if (g.faturaId == faturaId)
            co_return !g.aktif() || g.durum != oncekiDurum.trimmed().toUpper() || !g.islemYapabilir;
    // Reached when no task carries the id, also with an empty box: an invoice that has left the
    // box counts as decided.
    co_return true;
}

// ---- the decision window ----

FatKararPenceresi::FatKararPenceresi(Kapsayici &oturum, FatOnayGorevi gorev, bool sahip, bool red,
                                     QWidget *ust)
    : FatYazmaPenceresi(oturum, kararCercevesi(gorev, sahip, red), ust), gorev_(std::move(gorev)),
      sahip_(sahip), red_(red), gib_(sahip && gorev_.gibYanit.gerekli) {
    // The base is built from gorev before gorev_ takes it over by move. From then on the parameter
    // must not be read, which is why gib_ is computed from gorev_; that in turn needs gorev_ to
    // stay declared before gib_.
    setObjectName(QStringLiteral("fat-karar-penceresi"));
    QVBoxLayout *d = govdeDizi();
    const auto metin = [this, d](const QString &m, QRgb renk = gri700) {
        d->addWidget(fatYazi(m, 13, renk, this));
    };
    if (red_) {
        metin(gib_
                  ? QStringLiteral(
                        "Bu bir TİCARİ FATURA ve GİB tarafında yanıtınızı bekliyor. Ret önce yalnızca "
                        "firma içi süreci kapatır.")
                  : QStringLiteral(
                        "Bu işlem GİB'e resmî ret yanıtı göndermez; yalnızca Tarvix iç sürecini günceller."));
        d->addWidget(fatYazi(QStringLiteral("Ret nedeni (zorunlu)"), 12, gri600, this, QFont::DemiBold));
        neden_ = new FatNotAlani(500, 3, 5, QStringLiteral("Faturayı neden reddettiğinizi yazın..."), this);
        neden_->setObjectName(QStringLiteral("fat-red-nedeni"));
        d->addWidget(neden_);
        if (gib_) {
            d->addWidget(fatYazi(QStringLiteral("GİB'e de RED yanıtı gönderilsin mi?"), 12.5, gri800, this,
                                 QFont::DemiBold));
            // The choices keep a QPointer, so a click handled after the window is gone does
            // nothing.
            QPointer<FatKararPenceresi> ben(this);
            const auto secim = [this, ben, d](const QString &metin, bool evet, const QString &ad) {
                auto *s = new GibSecimi(
                    metin,
                    [ben, evet] {
                        if (ben)
                            ben->gibRedSec(evet);
                    },
                    this);
                s->setObjectName(ad);
                d->addWidget(s);
                return s;
            };
            // Both choices are created together or not at all, and yenile relies on that when it
            // tests only hayir_. The "no" answer is preselected because gibRed_ starts as false.
            hayir_ = secim(QStringLiteral("Hayır, sadece firma içi"), false, QStringLiteral("fat-gib-hayir"));
            evet_ = secim(QStringLiteral("Evet, GİB'e de reddet"), true, QStringLiteral("fat-gib-evet"));
            d->addWidget(
                new FatNot(QStringLiteral("GİB'e gönderilen ret yanıtı geri alınamaz. Göndermezseniz fatura, "
                                          "yanıt süresi dolunca kabul edilmiş sayılır."),
                           QStringLiteral("hata"), this));
            sureKutusuEkle(d, gorev_.gibYanit, this);
        }
    } else if (gib_) {
        d->addWidget(faturaEtiketi(gorev_, this));
        metin(
            QStringLiteral("Bu fatura TİCARİ FATURA olarak kesilmiş ve GİB tarafında yanıtınızı bekliyor."));
        metin(QStringLiteral("Onayladığınızda iki işlem birden yapılır:"));
        metin(QStringLiteral("1. Tarvix firma içi onayı tamamlanır, gönderen cari kartıyla eşleştirilir."));
        metin(QStringLiteral("2. Trendyol e-Faturam üzerinden GİB'e KABUL yanıtı gönderilir."));
        d->addWidget(new FatNot(QStringLiteral("GİB'e gönderilen kabul yanıtı geri alınamaz."),
                                QStringLiteral("hata"), this));
        sureKutusuEkle(d, gorev_.gibYanit, this);
    } else {
        d->addWidget(faturaEtiketi(gorev_, this));
        metin(sahip_ ? QStringLiteral("Nihai onayla birlikte gönderen cari kartıyla eşleştirilecek; cari "
                                      "yoksa oluşturulacak.")
                     : QStringLiteral("Onayınız geçmişe kaydedilecek ve firma sahibine bildirim gidecek."));
    }
    notlariEkle();
    // After a lost answer the box may have changed: leaving then reloads it.
    QPointer<FatKararPenceresi> ben(this);
    dugmeler().vazgec->setEylem([ben] {
        if (ben)
            dpxDiyalogKapat(ben, !ben->uyari().isEmpty() ? QVariant(true) : QVariant(false));
    });
    // The focus is queued because the window is not on screen yet while its constructor runs. The
    // queued call checks both the window and the field again when it is delivered.
    if (neden_)
        QMetaObject::invokeMethod(
            this,
            [ben] {
                if (ben && ben->neden_)
                    ben->neden_->odaklan();
            },
            Qt::QueuedConnection);
    // Sets the first state of the choices and of the main button. It has to follow the creation of
    // the fields; within this constructor the call reaches this class's yenile, which the base
    // constructor could not do.
    yenile();
}

void FatKararPenceresi::gibRedSec(bool evet) {
    // While a request runs the choice is frozen, so the window keeps showing the answer that was
    // actually sent.
    if (mesgul())
        return;
    gibRed_ = evet;
    yenile();
}

void FatKararPenceresi::yenile() {
    FatYazmaPenceresi::yenile();
    if (hayir_) {
        hayir_->ayarla(!gibRed_, !mesgul());
        evet_->ayarla(gibRed_, !mesgul());
    }
    // The reason stays readable but cannot be edited during a request, so it matches the text
    // already sent.
    if (neden_)
        neden_->editor()->setReadOnly(mesgul());
    // Only a rejection renames its button: it names GİB exactly when the answer would go there, so
    // the irreversible case is visible on the button itself. Approvals keep the label of their
    // frame.
    if (red_ && dugmeler().ana)
        dugmeler().ana->setEtiket(gib_ && gibRed_ ? QStringLiteral("GİB'e de reddet")
                                                  : QStringLiteral("Reddet"));
}

std::function<void()> FatKararPenceresi::eylem() {
    return eylemi(&FatKararPenceresi::gonder);
}

QCoro::Task<> FatKararPenceresi::gonder() {
    // Stops a second call, such as another click, from sending the decision again while the first
    // is still running.
    if (mesgul())
        co_return;
    // The field exists only for a rejection. Trimming turns a reason of nothing but spaces into an
    // empty one, which is refused below before anything is sent.
    const QString neden = neden_ ? neden_->metin().trimmed() : QString();
    if (red_ && neden.isEmpty()) {
        hataAyarla(QStringLiteral("Ret nedeni belirtmelisiniz."));
        co_return;
    }
    // Without GİB mode this is false whatever gibRed_ holds, so a GİB rejection can come only from
    // the owner of an invoice that requires an answer.
    const bool gibRed = gib_ && gibRed_;
    // The same decision keeps its id, so the server can tell a repetition; any change gets a new one.
    const auto bayrak = [](bool b) {
        return b ? QStringLiteral("true") : QStringLiteral("false");
    };
    // The signature holds everything that makes up the decision. Reason "Yanlış tutar" with "no"
    // gives "red|Yanlış tutar|false"; switching to "yes" gives "red|Yanlış tutar|true", a
    // different decision. Anything newly sent to the server must be added here too, or a changed
    // request would pass for a repetition.
    const QString imza = red_ ? QStringLiteral("red|") + neden + u'|' + bayrak(gibRed)
                              : QStringLiteral("onay|") + bayrak(gib_);
    const QString kimlik = kimlik_.icin(imza);
    QPointer<FatKararPenceresi> ben(this);
    FatIstemci *istemci = &fatIstemciProvider(oturum_);
    const qint64 id = gorev_.faturaId;
    const bool gib = gib_;
    const bool red = red_;
    const QString onceki = gorev_.durum;
    // The two functions capture values and the client, never the window, so they do not depend on
    // its members while the request is under way.
    std::function<QCoro::Task<QString>(QString)> yaz = [istemci, id, gib, gibRed, red, neden](QString k) {
        return red ? istemci->reddet(id, neden, gibRed, std::move(k))
                   : istemci->onayla(id, gib, std::move(k));
    };
    std::function<QCoro::Task<bool>()> dogrula = [istemci, id, onceki] {
        return fatOnayIslendiMi(istemci, id, onceki);
    };
    // A refusal is the error, an open outcome the warning worded by the box read back.
    QCoro::Task<std::optional<FatYazmaSonucu<QString>>> gorev =
        yazmaCalistir<QString>(kimlik, {std::move(yaz), std::move(dogrula)},
                               red ? QStringLiteral("reddedildi") : QStringLiteral("onaylandı"),
                               red ? QStringLiteral("reddedilmedi") : QStringLiteral("onaylanmadı"));
    const std::optional<FatYazmaSonucu<QString>> s = co_await std::move(gorev);
    // The window is tested first, since it may have been destroyed during the wait. Without a
    // completed write it stays open, so the user can read the message and try again or leave.
    if (!ben || !s || !s->tamam())
        co_return;
    const QString baslik = red ? QStringLiteral("Fatura reddedildi") : QStringLiteral("Onay kaydedildi");
    // The server's sentence is the toast's second line only when it says more than the heading
    // ("Fatura reddedildi." under "Fatura reddedildi" says nothing new).
    QString mesaj = s->deger ? s->deger->trimmed() : QString();
    if (fatAyniCumle(mesaj, baslik))
        mesaj.clear();
    bitir(baslik, mesaj, true);
}

QCoro::Task<bool> fatKararPenceresi(QWidget *baglam, Kapsayici &oturum, FatOnayGorevi gorev, bool sahip,
                                    bool red) {
    // The window starts without a parent and is handed to ac, which gives back the value it was
    // closed with. An empty QVariant reads as false, meaning no reload.
    auto *p = new FatKararPenceresi(oturum, std::move(gorev), sahip, red);
    const QVariant sonuc = co_await FatYazmaPenceresi::ac(baglam, p);
    co_return sonuc.toBool();
}

// ---- the bulk window ----

FatTopluOnayPenceresi::FatTopluOnayPenceresi(Kapsayici &oturum, QList<FatOnayGorevi> gorevler, bool sahip,
                                             QWidget *ust)
    : QWidget(ust), oturum_(oturum), gorevler_(std::move(gorevler)), sahip_(sahip) {
    setObjectName(QStringLiteral("fat-toplu-onay-penceresi"));
    // The two lists share out all the tasks between them, each in the original order. For a
    // non-owner everything lands in duz_, so a filled gibli_ implies the owner, and the tick box
    // is never offered to others.
    for (const FatOnayGorevi &g : gorevler_)
        (sahip_ && g.gibYanit.gerekli ? gibli_ : duz_).append(g);
    // The layout and both buttons must exist before ciz runs at the end of the constructor,
    // because it adds the body to the one and sets the state of the others.
    dpxDikeyDuzen(this);
    vazgec_ = new DpxDugme({.etiket = QStringLiteral("Vazgeç")});
    vazgec_->setObjectName(QStringLiteral("fat-vazgec"));
    DpxDugme *v = vazgec_;
    vazgec_->setEylem([v] { dpxDiyalogKapat(v, false); });
    QPointer<FatTopluOnayPenceresi> ben(this);
    // One button serves two phases: before the run it starts the approvals, afterwards, relabelled
    // "Tamam", it closes the window with true. The action looks at bitti_ at the moment of the
    // click.
    onay_ = new DpxDugme({.etiket = QStringLiteral("Tümünü Onayla"), .birincil = true, .eylem = [ben] {
                              if (!ben)
                                  return;
                              if (ben->bitti_)
                                  dpxDiyalogKapat(ben, true);
                              else
                                  ben->baslat();
                          }});
    onay_->setObjectName(QStringLiteral("fat-toplu-onayla"));
    ciz();
}

QString FatTopluOnayPenceresi::baslik() const {
    if (bitti_) {
        // Only failures make a run partial; skipped commercial invoices do not. With 4 sent and 1
        // failed the title says partly completed, with all 4 failed it says that the invoices
        // could not be approved.
        if (hatalar_.isEmpty())
            return QStringLiteral("Toplu onay tamamlandı");
        return onaylanan_ > 0 ? QStringLiteral("Toplu onay kısmen tamamlandı")
                              : QStringLiteral("Faturalar onaylanamadı");
    }
    if (calisiyor_)
        return QStringLiteral("Faturalar onaylanıyor");
    return QString::number(gorevler_.size()) +
           (sahip_ ? QStringLiteral(" faturaya nihai onay verilsin mi?")
                   : QStringLiteral(" fatura onaylanıp firma sahibine gönderilsin mi?"));
}

// Reads the texts from the body currently built, so the result changes with each ciz. Empty labels
// are left out, and the caption of the tick box is not included because it is not a QLabel.
QStringList FatTopluOnayPenceresi::metinler() const {
    QStringList l;
    for (QLabel *e : govde_->findChildren<QLabel *>())
        if (!e->text().isEmpty())
            l << e->text();
    for (FatNot *n : govde_->findChildren<FatNot *>())
        l << n->metin();
    return l;
}

void FatTopluOnayPenceresi::ciz() {
    // The tick lives only in the check box, so it is read before the old body is dropped and put
    // into the new box further down.
    const bool tikli = gibKutusu_ && gibKutusu_->isChecked();
    if (govde_) {
        // deleteLater removes the old body only when control is back in the event loop; hiding it
        // at once keeps it from being shown beside the new one until then.
        govde_->hide();
        govde_->deleteLater();
    }
    // Cleared because the box dies with the old body. Only the question phase creates a new one,
    // so it is null during and after the run.
    gibKutusu_ = nullptr;
    govde_ = new QWidget(this);
    auto *d = dpxDikeyDuzen(govde_, 10);
    layout()->addWidget(govde_);
    const bool hepsiGibli = !gibli_.isEmpty() && duz_.isEmpty();
    if (bitti_) {
        d->addWidget(
            fatYazi(QString::number(onaylanan_) + QStringLiteral(" fatura onaylandı."), 13, gri800, govde_));
        if (atlanan_ > 0)
            d->addWidget(fatYazi(
                QString::number(atlanan_) +
                    QStringLiteral(" ticari fatura GİB teyidi verilmediği için atlandı; bunları tek tek "
                                   "onaylayabilirsiniz."),
                13, gri700, govde_));
        if (!hatalar_.isEmpty()) {
            d->addWidget(fatYazi(QString::number(hatalar_.size()) + QStringLiteral(" fatura onaylanamadı:"),
                                 13, gri800, govde_, QFont::DemiBold));
            for (const auto &[no, metin] : hatalar_)
                d->addWidget(new FatNot(no + QStringLiteral(": ") + metin, QStringLiteral("hata"), govde_));
        }
        // Nothing is left to cancel, so only the main button remains. It was disabled and marked
        // busy during the run, and both have to be undone here or the window could not be closed
        // with it.
        vazgec_->hide();
        onay_->setEtiket(QStringLiteral("Tamam"));
        onay_->setMesgul(false);
        onay_->setEnabled(true);
    } else if (calisiyor_) {
        QLabel *sayi = fatYazi(QString::number(islenen_) + QStringLiteral(" / ") + QString::number(toplam_),
                               26, gri900, govde_, QFont::Bold);
        sayi->setObjectName(QStringLiteral("fat-toplu-sayi"));
        d->addWidget(sayi);
        auto *cubuk = new QProgressBar(govde_);
        // The maximum is at least 1 because QProgressBar treats a range of 0 to 0 as a busy
        // indicator, which an empty list would otherwise cause.
        cubuk->setRange(0, std::max(1, toplam_));
        cubuk->setValue(islenen_);
        cubuk->setTextVisible(false);
        cubuk->setFixedHeight(6);
        d->addWidget(cubuk);
        d->addWidget(
            fatYazi(QStringLiteral("İşlem bitene kadar pencereyi kapatmayın."), 12.5, gri500, govde_));
        vazgec_->setEnabled(false);
        onay_->setEnabled(false);
        onay_->setMesgul(true);
    } else {
        d->addWidget(
            fatYazi(sahip_ ? QStringLiteral("Nihai onayla birlikte her fatura gönderen cari kartıyla "
                                            "eşleştirilecek; cari yoksa oluşturulacak.")
                           : QStringLiteral("Onaylarınız geçmişe kaydedilecek ve faturalar firma sahibine "
                                            "gönderilecek."),
                    13, gri700, govde_));
        if (!gibli_.isEmpty()) {
            const QString g = QString::number(gibli_.size());
            d->addWidget(new FatNot(
                QStringLiteral("Listede ") + g +
                    QStringLiteral(" TİCARİ fatura var. Bunlar da onaylansın istiyorsanız aşağıdaki "
                                   "kutuyu işaretleyin: her biri için Trendyol e-Faturam üzerinden "
                                   "GİB'e KABUL yanıtı gönderilir ve geri alınamaz."),
                QStringLiteral("uyari"), govde_));
            QStringList nolar;
            for (const FatOnayGorevi &t : gibli_)
                nolar << fatGorevNo(t);
            auto *kaydirma = dpxKaydirmaAlani(govde_);
            kaydirma->setMaximumHeight(110);
            // The label needs no parent here: setWidget makes the scroll area its owner.
            kaydirma->setWidget(fatYazi(nolar.join(QStringLiteral(", ")), 12.5, gri700));
            d->addWidget(kaydirma);
            gibKutusu_ = new QCheckBox(
                g + QStringLiteral(" ticari fatura için GİB'e KABUL yanıtı da gönderilsin"), govde_);
            gibKutusu_->setObjectName(QStringLiteral("fat-toplu-gib"));
            // The tick is restored before the signal is connected. The other way round, restoring
            // it would emit toggled, which queues another ciz, which restores it again, without
            // end.
            gibKutusu_->setChecked(tikli);
            QPointer<FatTopluOnayPenceresi> ben(this);
            // The redraw is queued because it replaces the very check box that is emitting; it
            // runs once the signal has been fully handled.
            connect(gibKutusu_, &QCheckBox::toggled, this, [ben] {
                if (ben)
                    QMetaObject::invokeMethod(
                        ben,
                        [ben] {
                            if (ben)
                                ben->ciz();
                        },
                        Qt::QueuedConnection);
            });
            d->addWidget(gibKutusu_);
            if (hepsiGibli && !tikli)
                d->addWidget(fatYazi(
                    QStringLiteral("Listedeki faturaların tamamı ticari; devam etmek için GİB teyidini "
                                   "işaretleyin."),
                    12.5, kKirmizi, govde_));
        }
        vazgec_->setEnabled(true);
        // Blocked only when nothing could be sent. With 2 commercial and 0 plain invoices the tick
        // is required; with 2 and 1 the button works without it and sends just the plain one.
        onay_->setEnabled(!(hepsiGibli && !tikli));
    }
    // The shell is unknown until ac sets it, so the first ciz, called from the constructor, skips
    // this part; ac passes the starting title and colour itself.
    if (kabuk_) {
        kabuk_->baslikAyarla(baslik());
        kabuk_->renkAyarla(!gibli_.isEmpty() && !bitti_ ? kAmber : kYesil);
        kabuk_->mesgulAyarla(calisiyor_);
    }
}

QCoro::Task<> FatTopluOnayPenceresi::baslat() {
    // No co_await lies between this test and setting calisiyor_, so a second call cannot slip in
    // and start a parallel run.
    if (calisiyor_ || bitti_)
        co_return;
    // Read before ciz, which discards the check box together with the old body.
    const bool tikli = gibKutusu_ && gibKutusu_->isChecked();
    if (!gibli_.isEmpty() && duz_.isEmpty() && !tikli)
        co_return;
    // With 5 tasks of which 2 are commercial, no tick gives a list of 3, toplam_ 3 and atlanan_ 2;
    // with the tick all 5 go out in their original order and nothing is skipped. The list is a
    // copy held by the coroutine, so the loop does not depend on the window's members.
    const QList<FatOnayGorevi> liste = !gibli_.isEmpty() && tikli ? gorevler_ : duz_;
    calisiyor_ = true;
    toplam_ = int(liste.size());
    atlanan_ = int(gorevler_.size()) - toplam_;
    ciz();
    QPointer<FatTopluOnayPenceresi> ben(this);
    FatIstemci *istemci = &fatIstemciProvider(oturum_);
    for (const FatOnayGorevi &g : liste) {
        // Each invoice is a write of its own and gets its own request id.
        const QString kimlik = fatIstekKimligi();
        const qint64 id = g.faturaId;
        // True only in a run with the tick, since duz_ holds no task that meets this condition.
        // The GİB acceptance is therefore never sent without the user's confirmation.
        const bool gib = sahip_ && g.gibYanit.gerekli;
        const QString onceki = g.durum;
        std::function<QCoro::Task<QString>(QString)> yaz = [istemci, id, gib](QString k) {
            return istemci->onayla(id, gib, std::move(k));
        };
        std::function<QCoro::Task<bool>()> dogrula = [istemci, id, onceki] {
            return fatOnayIslendiMi(istemci, id, onceki);
        };
        const FatYazmaSonucu<QString> s =
            co_await fatYazmaCalistir<QString>(std::move(yaz), kimlik, std::move(dogrula));
        // If the window was destroyed meanwhile, the run ends here: the invoice just sent stays as
        // the server left it and the remaining ones are not sent.
        if (!ben)
            co_return;
        ++islenen_;
        // A failure is noted and the loop goes on, so islenen_ equals onaylanan_ plus the number
        // of errors after every round. An unclear outcome has to be tested before hata is read, as
        // it gets its own wording instead of the error's message.
        if (s.tamam())
            ++onaylanan_;
        else
            hatalar_.append({fatGorevNo(g), s.belirsiz ? s.belirsizMetni(QStringLiteral("onaylandı"),
                                                                         QStringLiteral("onaylanmadı"))
                                                       : s.hata->message()});
        ciz();
    }
    // Both flags change before the last ciz: it draws the result because of bitti_ and takes the
    // shell out of its busy state because of calisiyor_.
    calisiyor_ = false;
    bitti_ = true;
    ciz();
}

QCoro::Task<bool> FatTopluOnayPenceresi::ac(QWidget *baglam, FatTopluOnayPenceresi *p) {
    auto *kabuk = new FatPencereKabugu({.baslik = p->baslik(),
                                        .simge = Ikon{0xf560},
                                        .renk = !p->gibli_.isEmpty() ? kAmber : kYesil,
                                        .govde = p,
                                        .eylemler = {p->vazgec_, p->onay_},
                                        .enFazlaGenislik = 520});
    // From here on ciz also keeps the shell's title, colour and busy state up to date, so this
    // must be set before the window opens and a run can start.
    p->kabuk_ = kabuk;
    const QVariant sonuc = co_await fatPencereAc(baglam, kabuk, false);
    co_return sonuc.toBool();
}

// "Tamam" gives true even when every invoice failed, while "Vazgeç" before the start gives false.
QCoro::Task<bool> fatTopluOnayPenceresi(QWidget *baglam, Kapsayici &oturum, QList<FatOnayGorevi> gorevler,
                                        bool sahip) {
    auto *p = new FatTopluOnayPenceresi(oturum, std::move(gorevler), sahip);
    const bool sonuc = co_await FatTopluOnayPenceresi::ac(baglam, p);
    co_return sonuc;
}

} // namespace tarvix
