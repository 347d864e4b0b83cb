/*
 * Asks for, sends and reports one decision over a set of waiting posts. dijitalAiKarar leads the
 * whole path: a dialog, a write on the flow that DjAiKararYazmalari holds for these ids and this
 * action, then a loop that ends in a report or asks the user how to go on while the outcome is
 * open. The flows hang on the session and not on the screen, so an open decision can be met again
 * from another screen. Screen and flow can both go during a co_await, so they are watched through
 * QPointer and tested again before they are used.
 */
#include "app/ekranlar/dijital/dj_ai_onay.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_bekleyen.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/gonderi/dijital_gelismis_alanlar.h"
#include "app/ekranlar/dijital/gonderi/dj_stil.h"
#include "app/ekranlar/dijital/gonderi/dj_takvim_verisi.h"
#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_yazi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

// A static inside the function exists from its first use, whatever the order in which other
// statics are built. While it is empty the real dialogs are shown.
std::optional<DjAiKararSorulari> &sorular() {
    static std::optional<DjAiKararSorulari> s;
    return s;
}

// Every word other than "onayla" is handled as a rejection, in the texts, in the choice of window
// and in the read-back.
bool onaylaMi(const QString &aksiyon) {
    return aksiyon == u"onayla";
}

// Server messages and client names pass through here. With the plain format QLabel shows a "<" in
// them as typed instead of taking the text for markup. The label has no parent until a layout
// takes it.
QLabel *yazi(const QString &metin, const QString &stil) {
    auto *l = new QLabel(metin);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setStyleSheet(djStil(stil));
    return l;
}

// A white rounded box for the kit's dialog layer.
class Kutu : public QWidget {
public:
    explicit Kutu(int genislik) {
        // Qt does not fill the rectangle first, so this widget leaves the corners outside the
        // rounding unpainted.
        setAttribute(Qt::WA_NoSystemBackground);
        setFixedWidth(genislik);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(Tema::Palet::beyaz));
        p.drawRoundedRect(QRectF(rect()), 16, 16);
    }
};

// Three outcomes: a record when one post shows the decision, nullopt when all were read and none
// does, an exception when it cannot tell. One decided post is enough because all ids went out in
// one request. The arguments are taken by value, so the coroutine keeps its own copies across the
// waits.
QCoro::Task<std::optional<DjAiOnaySonucu>> geriOku(DijitalIstemci c, QList<qint64> ids, QString aksiyon) {
    // A post that left the waiting state for the decided one shows the decision was stored.
    int sorulan = 0;
    for (qint64 id : ids) {
        // With 40 posts, numbers 0 to 39 are all read and nullopt is an honest "absent". With 41,
        // the last one would stay unread, so it throws instead of claiming absence.
        if (sorulan++ >= DjAiKararYazmalari::kSorguSiniri)
            throw DjHata(QStringLiteral("Kararın sonucu okunamadı."), std::nullopt, ApiErrorKind::unknown);
        const DjGonderiDetay d = co_await c.detay(id);
        // An approved post may have moved on to a later state, so any state but waiting and
        // rejected counts as approved. A rejection has just the one state.
        const bool karar = onaylaMi(aksiyon) ? d.durum != u"ai_onay_bekliyor" && d.durum != u"reddedildi"
                                             : d.durum == u"reddedildi";
        if (karar)
            co_return DjAiOnaySonucu{.mesaj = {}, .etkilenen = 0, .atlanan = {}};
    }
    co_return std::nullopt;
}

// yok stands for a dialog closed without a choice; the other three belong to the band's buttons.
enum class BelirsizSecim { yok, sorgula, kaydedildi, tekrar };

QCoro::Task<BelirsizSecim> belirsizSor(QWidget *ekran, QString metin) {
    auto *k = new Kutu(460);
    k->setObjectName(QStringLiteral("aiKararBelirsiz"));
    auto *d = dpxDikeyDuzen(k, 10, {20, 18, 20, 18});
    auto *t = yazi(QStringLiteral("Kararın sonucu belirsiz"),
                   QStringLiteral("font-size:16px;font-weight:800;color:{gri900};"));
    d->addWidget(t);
    QPointer<Kutu> ben(k);
    // Builds the handler of one button. The choice travels as an int through the dialog's result
    // and is cast back below; a click that comes after the box has gone does nothing.
    const auto kapat = [ben](BelirsizSecim s) {
        return [ben, s] {
            if (ben)
                dpxDiyalogKapat(ben, int(s));
        };
    };
    auto *bant = new BelirsizBant(
        {.ad = QStringLiteral("aiKararBandi"),
         .baslik = QStringLiteral("Sonuç belirsiz"),
         .dugmeler = {
             {BelirsizBant::kSorgula, QStringLiteral("durumuSorgula"), kapat(BelirsizSecim::sorgula)},
             {BelirsizBant::kKaydedildiSay, QStringLiteral("kaydedildiSay"),
              kapat(BelirsizSecim::kaydedildi)},
             {BelirsizBant::kTekrarDene, QStringLiteral("tekrarDene"), kapat(BelirsizSecim::tekrar), true}}});
    bant->goster(metin, false);
    d->addWidget(bant);
    DpxDiyalogAyari ayar;
    const QVariant v = co_await dpxDiyalogAc(ekran, k, std::move(ayar));
    // An invalid result means that no button closed the dialog.
    co_return v.isValid() ? BelirsizSecim(v.toInt()) : BelirsizSecim::yok;
}

} // namespace

// At 12:00:00 a post planned for 12:00:59 counts as past and one for 12:01:00 does not. An
// unreadable time is treated as past, so it is never taken for one that can still be met.
bool djAiSaatiGecmis(const DjTakvimOgesi &o, const QDateTime &simdi) {
    const std::optional<QDateTime> z = tarihOku(o.planlananZaman);
    if (!z || !z->isValid())
        return true;
    return *z < simdi.addSecs(60);
}

bool djAiGorselsiz(const DjTakvimOgesi &o) {
    // A cover made of blanks alone counts as none.
    return o.kapak.trimmed().isEmpty() && o.medya.isEmpty();
}

QString djAiOgeEtiketi(const DjTakvimOgesi &o) {
    QStringList p{tarihSaat(o.planlananZaman)};
    // A user name the server already wrote with its "@" is not given a second one.
    const QString ad = o.kullaniciAdi.startsWith(u'@') ? o.kullaniciAdi.mid(1) : o.kullaniciAdi;
    // "ali" and "@ali" both end as "@ali". A name that is only "@" is empty by now and falls back
    // to the platform's name.
    p << (ad.isEmpty() ? platformAdi(o.platform) : u'@' + ad);
    if (!o.cariAdi.isEmpty())
        p << o.cariAdi;
    return p.join(QStringLiteral(" · "));
}

// Six ids give six lines; seven give the first six and "… ve 1 içerik daha". The order of the ids
// is kept.
QStringList djAiBasliklar(const QList<qint64> &ids, const QHash<qint64, QString> &etiketler) {
    QStringList l;
    for (qsizetype k = 0; k < ids.size() && k < 6; ++k)
        l << etiketler.value(ids[k], QStringLiteral("Gönderi #%1").arg(ids[k]));
    if (ids.size() > 6)
        l << QStringLiteral("… ve %1 içerik daha").arg(ids.size() - 6);
    return l;
}

// Counts of 2 and 1 give "2 içeriğin saati geçmiş, 1 içerik görselsiz", followed by the advice. A
// count of 0 leaves its part out together with the comma.
QString djAiUyariMetni(int gecmis, int gorselsiz) {
    QStringList p;
    if (gecmis > 0)
        p << QStringLiteral("%1 içeriğin saati geçmiş").arg(gecmis);
    if (gorselsiz > 0)
        p << QStringLiteral("%1 içerik görselsiz").arg(gorselsiz);
    if (p.isEmpty())
        return {};
    return p.join(QStringLiteral(", ")) +
           QStringLiteral(": bunlar onaylanmaz; önce taşıyın ya da düzenleyin.");
}

// gonderim reads these same three keys back, so a key changed here must change there too. "ids" is
// present even for an empty list.
Json djAiKararGovdesi(const QList<qint64> &ids, const QString &aksiyon, const QString &sebep) {
    Json g{{"ids", Json::array()}, {"aksiyon", aksiyon.toStdString()}};
    for (qint64 id : ids)
        g["ids"].push_back(id);
    // A reason of blanks and no reason at all give the same body, and so count as the same
    // decision.
    if (const QString t = sebep.trimmed(); !t.isEmpty())
        g["sebep"] = t.toStdString();
    return g;
}

// Ids 3 and 7 with "onayla" give "ai-onay:3,7:onayla". The ids are not sorted, so 7,3 is another
// key and another flow: to meet an open decision again, a caller must pass the ids in the same
// order.
QString djAiKararAnahtari(const QList<qint64> &ids, const QString &aksiyon) {
    QStringList l;
    for (qint64 id : ids)
        l << QString::number(id);
    return QStringLiteral("ai-onay:%1:%2").arg(l.join(u','), aksiyon);
}

// Without a server message, 3 affected posts under "onayla" give "3 içerik onaylandı ve
// planlandı".
QString djAiKararBildirimi(const QString &aksiyon, const DjAiOnaySonucu &s) {
    if (!s.mesaj.isEmpty())
        return s.mesaj;
    return QString::number(s.etkilenen) + (onaylaMi(aksiyon)
                                               ? QStringLiteral(" içerik onaylandı ve planlandı")
                                               : QStringLiteral(" içerik reddedildi"));
}

// Only a reference is kept, so the container must outlive this object.
DjAiKararYazmalari::DjAiKararYazmalari(Kapsayici &oturum) : oturum_(oturum) {}

DjAiKararYazmalari::~DjAiKararYazmalari() = default;

std::function<QCoro::Task<DjAiOnaySonucu>(QString)>
DjAiKararYazmalari::gonderim(const DijitalIstemci &istemci, const Json &govde) {
    // The send is rebuilt from the body alone. That lets a first send and one restored from the
    // pending file take the same path. An "ids" that is missing or not an array gives an empty
    // list.
    QList<qint64> ids;
    if (const Json &l = azAlan(govde, "ids"); l.is_array())
        for (const Json &v : l)
            ids << djI(v);
    const QString aksiyon = djS(azAlan(govde, "aksiyon"));
    const QString sebep = djS(azAlan(govde, "sebep"));
    // The lambda owns copies of the content, while the request id comes in with each call. The
    // flow can therefore send the same decision again under the id it has kept.
    return istemci.gonderim<DjAiOnaySonucu>([ids, aksiyon, sebep](const DijitalIstemci &c, QString kimlik) {
        return c.aiOnay(ids, aksiyon, sebep, std::move(kimlik));
    });
}

// Hands out the flow already made for this key, with whatever outcome it still has open, or makes
// one. Two flows for one key would not know of each other's open request.
DjAiKararYazmalari::Akis &DjAiKararYazmalari::akis(const QList<qint64> &ids, const QString &aksiyon) {
    const QString anahtar = djAiKararAnahtari(ids, aksiyon);
    // value() gives a null pointer for an unknown key, which leads on to the creation below.
    if (Akis *var = akislar_.value(anahtar))
        return *var;
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    // The request id is ignored here: the answer is judged from the states of the posts
    // themselves.
    Akis::Sonuclandirma sorgu = [istemci, ids, aksiyon](QString) {
        return geriOku(istemci, ids, aksiyon);
    };
    auto *f = new Akis({}, std::move(sorgu), dijitalAkisAyari(), this);
    // File and key are set before the restore, which needs them to find this decision's pending
    // entry. A restored body gets its sender from gonderim, as a new one does.
    f->bekleyenDosyasiAyarla(dijitalBekleyenYazmalar(oturum_), anahtar);
    f->bekleyeniGeriYukle([istemci](const Json &govde) { return gonderim(istemci, govde); });
    akislar_.insert(anahtar, f);
    return *f;
}

DjAiKararYazmalari &djAiKararYazmalari(Kapsayici &oturum) {
    return oturum.al<DjAiKararYazmalari>();
}

// Passing nullopt brings the real dialogs back.
void djAiKararSorulariAyarla(std::optional<DjAiKararSorulari> s) {
    sorular() = std::move(s);
}

// nullopt means cancelled, while an empty string means rejected without a reason. Callers must
// test the optional and not the text.
QCoro::Task<std::optional<QString>> djAiRedPenceresi(QWidget *ekran, QStringList basliklar, int adet) {
    // A set hook answers before any widget is built, so this path shows no window.
    if (sorular() && sorular()->red) {
        const QString b = adet == 1 ? QStringLiteral("AI içeriği reddedilsin mi?")
                                    : QStringLiteral("%1 AI içeriği reddedilsin mi?").arg(adet);
        co_return sorular()->red(b, basliklar);
    }
    const QString baslik = adet == 1 ? QStringLiteral("AI içeriği reddedilsin mi?")
                                     : QStringLiteral("%1 AI içeriği reddedilsin mi?").arg(adet);
    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, 10);
    d->addWidget(yazi(QStringLiteral("Reddedilen içerik yayınlanmaz; takvimde \"Reddedildi\" olarak kalır."),
                      QStringLiteral("color:{gri600};")));
    for (const QString &b : basliklar)
        d->addWidget(yazi(QStringLiteral("• ") + b, QStringLiteral("color:{gri800};font-size:12px;")));
    d->addWidget(
        yazi(QStringLiteral("Red sebebi (isteğe bağlı)"), QStringLiteral("font-weight:600;color:{gri700};")));
    // The reason is optional, so nothing in this window demands a text before it is accepted.
    auto *sebep = new DjSinirliGirdi({.sinir = 500,
                                      .ipucu = QStringLiteral("Ör. Ürün görseli uygun değil"),
                                      .enAzSatir = 2,
                                      .enCokSatir = 4,
                                      .otomatikOdak = true});
    sebep->setObjectName(QStringLiteral("redSebebi"));
    d->addWidget(sebep);
    auto *p = new DpxFormPenceresi(
        {.baslik = baslik,
         .govde = govde,
         .enFazlaGenislik = 480,
         .birincilEtiket = adet == 1 ? QStringLiteral("Reddet") : QStringLiteral("Tümünü reddet")});
    p->setObjectName(QStringLiteral("aiRedPenceresi"));
    // A rejection takes the posts out of the schedule: the primary is the red one.
    p->birincilDugme()->setObjectName(QStringLiteral("reddet"));
    p->birincilDugme()->setTehlike(true);
    // The rejection is sent by the caller once the window gave its reason: nothing runs here.
    const QPointer<DjSinirliGirdi> s(sebep);
    // Only a reason with more than blanks makes the window dirty; opening it and typing spaces
    // does not.
    p->kirliIslevAyarla([s] { return s && !s->metin().trimmed().isEmpty(); });
    const QPointer<DpxFormPenceresi> pp(p);
    // The trimmed reason becomes the dialog's result. Both pointers are checked because the slot
    // reads the input as well as closing the window.
    QObject::connect(p, &DpxFormPenceresi::kaydetIstendi, p, [pp, s] {
        if (pp && s)
            pp->bitir(s->metin().trimmed());
    });
    const QVariant v = co_await formPenceresiAc(ekran, p);
    // An empty reason still arrives as a valid QVariant holding a string, so an invalid one can
    // only mean that no reason was handed over.
    if (!v.isValid())
        co_return std::nullopt;
    co_return v.toString();
}

// Builds the report of a partly applied decision: the count that went through, the server's
// message if there is one, then a row for each skipped post with its reason. The box comes back
// without a parent, and the caller passes it to the dialog.
QWidget *djAiAtlananKutusu(const QString &aksiyon, const DjAiOnaySonucu &s,
                           const QHash<qint64, QString> &etiketler) {
    auto *k = new Kutu(520);
    k->setObjectName(QStringLiteral("aiAtlananlar"));
    // The height is capped and only the list scrolls, so with many skipped posts the heading, the
    // advice and the button stay in view.
    k->setMaximumHeight(560);
    auto *d = dpxDikeyDuzen(k, 8, {20, 18, 20, 18});
    d->addWidget(yazi(QString::number(s.etkilenen) + (onaylaMi(aksiyon)
                                                          ? QStringLiteral(" içerik onaylandı ve planlandı")
                                                          : QStringLiteral(" içerik reddedildi")),
                      QStringLiteral("font-size:16px;font-weight:800;color:{gri900};")));
    if (!s.mesaj.isEmpty())
        d->addWidget(yazi(s.mesaj, QStringLiteral("color:{gri600};")));
    d->addWidget(yazi(QStringLiteral("%1 içerik atlandı:").arg(s.atlanan.size()),
                      QStringLiteral("font-weight:700;color:{amber800};")));
    auto *kay = dpxDikeyKaydirma();
    kay->setObjectName(QStringLiteral("atlananListesi"));
    auto *ic = new QWidget;
    auto *id = dpxDikeyDuzen(ic, 6);
    for (const DjAtlanan &a : s.atlanan) {
        auto *satir = new QFrame;
        satir->setObjectName(QStringLiteral("atlanan"));
        // The selector names the row, so background and rounding do not spread to the labels
        // inside it.
        satir->setStyleSheet(djStil(QStringLiteral("#atlanan{background:{gri50};border-radius:8px;}")));
        auto *sd = dpxDikeyDuzen(satir, 2, {10, 6, 10, 6});
        // A skipped id 42 without a label appears as "Gönderi #42".
        sd->addWidget(yazi(etiketler.value(a.id, QStringLiteral("Gönderi #%1").arg(a.id)),
                           QStringLiteral("color:{gri900};font-weight:600;")));
        sd->addWidget(yazi(a.sebep.isEmpty() ? QStringLiteral("Sebep belirtilmedi") : a.sebep,
                           QStringLiteral("color:{gri600};font-size:12px;")));
        id->addWidget(satir);
    }
    // Takes up the spare height, so a few rows stay together at the top.
    id->addStretch(1);
    kay->setWidget(ic);
    d->addWidget(kay, 1);
    d->addWidget(yazi(
        QStringLiteral("Saati geçmiş içerikleri takvimde sürükleyerek ileri bir saate taşıyın; görselsiz "
                       "içerikleri düzenleyin ya da görselini yeniden üretin. Ardından yeniden onaylayın."),
        QStringLiteral("color:{gri500};font-size:12px;")));
    auto *satir = new QHBoxLayout;
    satir->addStretch(1);
    // The button's handler may outlive the box, so it holds a guarded pointer.
    QPointer<Kutu> ben(k);
    satir->addWidget(new DpxDugme({.etiket = QStringLiteral("Tamam"), .birincil = true, .eylem = [ben] {
                                       if (ben)
                                           dpxDiyalogKapat(ben);
                                   }}));
    d->addLayout(satir);
    return k;
}

// oturum is a reference used after the waits, so the session must outlive the task. The screen may
// go earlier, which is why it is put into a QPointer before the first wait. The other arguments
// are copies owned by the coroutine.
QCoro::Task<bool> dijitalAiKarar(QWidget *ekranW, Kapsayici &oturum, QString aksiyon,
                                 QHash<qint64, QString> etiketler, QList<qint64> ids,
                                 std::function<void(bool)> mesgul) {
    if (ids.isEmpty())
        co_return false;
    QPointer<QWidget> ekran(ekranW);
    const QStringList basliklar = djAiBasliklar(ids, etiketler);
    const int adet = int(ids.size());
    QString sebep;
    if (onaylaMi(aksiyon)) {
        QString baslik = adet == 1 ? QStringLiteral("AI içeriği onaylansın mı?")
                                   : QStringLiteral("%1 AI içeriği onaylansın mı?").arg(adet);
        QStringList maddeler = basliklar;
        // The rule goes in as the last item, after the titles, in the hook's list as well as in
        // the dialog's.
        maddeler << QStringLiteral(
            "Saati geçmiş ya da görseli olmayan içerikler onaylanmaz; ayrıca listelenir.");
        bool evet = false;
        if (sorular() && sorular()->onay) {
            evet = sorular()->onay(baslik, maddeler);
        } else {
            QString etiket = QStringLiteral("Onayla ve planla");
            DpxOnayAyari ayar{
                .metin = QStringLiteral("Planlanan saatlerde gerçek hesaplarda otomatik yayınlanacak."),
                .maddeler = maddeler};
            evet = co_await dpxOnay(ekran, baslik, etiket, ayar);
        }
        // Leaving here needs no call of mesgul, since it has not yet been told true.
        if (!evet || !ekran)
            co_return false;
    } else {
        const std::optional<QString> r = co_await djAiRedPenceresi(ekran, basliklar, adet);
        if (!r || !ekran)
            co_return false;
        sebep = *r;
    }
    // Calling an empty std::function throws, so a caller that passes none is served here.
    const auto bildir = [mesgul](bool m) {
        if (mesgul)
            mesgul(m);
    };
    // From here on, each co_return is preceded by bildir(false). A new way out must do the same,
    // or the caller stays marked busy.
    bildir(true);
    DjAiKararYazmalari::Akis &akis = djAiKararYazmalari(oturum).akis(ids, aksiyon);
    // f watches the object that akis names. After a wait, akis may be used only once f has been
    // found alive.
    QPointer<YazmaAkisiTemeli> f(&akis);
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum);
    Json govde = djAiKararGovdesi(ids, aksiyon, sebep);
    // The loop below works from these two: a set sonuc means the server answered, and durumHatasi
    // holds the text of an exception from the first send.
    std::optional<DjAiOnaySonucu> sonuc;
    QString durumHatasi;
    try {
        // The same (ids, action, reason) while its outcome is open goes again under its id.
        auto gonder = DjAiKararYazmalari::gonderim(istemci, govde);
        // The body is moved away here, which is why gonder had to be built from it first.
        sonuc = co_await akis.yaz(std::move(govde), std::move(gonder));
    } catch (const std::exception &e) {
        // A handler cannot co_await, so only the text is kept and the error dialog waits for the
        // loop.
        durumHatasi = QString::fromStdString(e.what());
    }
    // Each round looks for an answer, then for a plain failure, and only then asks the user. After
    // a lost answer a round may run: no sonuc, phase belirsiz, "tekrar" chosen, sonuc filled; the
    // next round reports it and returns true.
    for (;;) {
        if (sonuc) {
            // The calendar belongs to the session, so it is refreshed even when the screen has
            // gone.
            dijitalTakvimiTazele(oturum, ids);
            if (ekran) {
                // Skipped posts need action from the user, so they get a box to be closed and not
                // a passing toast.
                if (!sonuc->atlanan.isEmpty()) {
                    QWidget *kutu = djAiAtlananKutusu(aksiyon, *sonuc, etiketler);
                    DpxDiyalogAyari ayar;
                    co_await dpxDiyalogAc(ekran, kutu, std::move(ayar));
                } else
                    dpxBildirim(ekran, djAiKararBildirimi(aksiyon, *sonuc));
            }
            bildir(false);
            co_return true;
        }
        QString baslik = onaylaMi(aksiyon) ? QStringLiteral("İçerikler onaylanamadı")
                                           : QStringLiteral("İçerikler reddedilemedi");
        // Without an answer, any phase but belirsiz is a settled failure with nothing left to ask.
        // The caught text comes first, then the flow's own error, then a general sentence.
        if (!f || f->asama() != YazmaAsamasi::belirsiz) {
            QString mesaj = !durumHatasi.isEmpty() ? durumHatasi
                            : (f && akis.hata())   ? akis.hata()->message()
                                                   : QStringLiteral("İşlem tamamlanamadı.");
            if (ekran)
                co_await dpxHata(ekran, baslik, mesaj);
            bildir(false);
            co_return false;
        }
        // Open: the calendar is read again (it shows the posts' states), and only the three
        // ways on are offered.
        dijitalTakvimiTazele(oturum, ids);
        if (!ekran) {
            bildir(false);
            co_return false;
        }
        QString metin = QStringLiteral(
            "Kararın sunucuya ulaşıp ulaşmadığı belli değil; takvim yeniden okundu. İçeriklerin "
            "durumunu kontrol edin. Tekrar denemek aynı işlem numarasıyla gider, iki kez "
            "yayınlanmaz.");
        const BelirsizSecim secim = co_await belirsizSor(ekran, metin);
        // The branches below use akis, so the flow is checked before the choice is looked at.
        if (!f || !ekran) {
            bildir(false);
            co_return false;
        }
        switch (secim) {
        // The flow is left untouched: the decision stays open and can be taken up again with the
        // same ids and action.
        case BelirsizSecim::yok:
            bildir(false);
            co_return false;
        case BelirsizSecim::sorgula: {
            // This runs the read-back given to the flow in akis(), so it may ask for the detail of
            // many posts.
            const YazmaSorgusu s = co_await akis.durumuSor();
            if (!f) {
                bildir(false);
                co_return false;
            }
            dijitalTakvimiTazele(oturum, ids);
            if (s == YazmaSorgusu::tamamlandi) {
                if (ekran)
                    dpxBildirim(ekran, QStringLiteral("Karar sunucuda kayıtlı"),
                                {.alt = QStringLiteral("Takvim içeriklerin güncel durumunu gösteriyor.")});
                bildir(false);
                co_return true;
            }
            // A decision not found is a proper answer and is shown plainly; only a failed reading
            // is marked as an error. The break leaves just the switch, so the loop looks at the
            // flow's phase anew.
            if (ekran)
                dpxBildirim(ekran,
                            s == YazmaSorgusu::yok ? QStringLiteral("Karar sunucuda bulunamadı")
                                                   : QStringLiteral("Durum okunamadı"),
                            {.alt = QStringLiteral("Tekrar deneyebilirsiniz; aynı işlem numarasıyla gider."),
                             .hata = s != YazmaSorgusu::yok});
            break;
        }
        // This rests on the user's word. There is no answer record, so neither a count nor skipped
        // posts can be shown.
        case BelirsizSecim::kaydedildi:
            co_await akis.kaydedildiSay();
            dijitalTakvimiTazele(oturum, ids);
            bildir(false);
            co_return true;
        case BelirsizSecim::tekrar:
            // The result goes into sonuc, and the next round handles it exactly like the answer to
            // a first send.
            sonuc = co_await akis.tekrarDene();
            if (!f) {
                bildir(false);
                co_return false;
            }
            // The old text would otherwise hide the error that the flow holds from this newer
            // attempt.
            durumHatasi.clear();
            break;
        }
    }
}

} // namespace tarvix
