/*
 * Draws the company code and the accountants' requests, and carries out the decisions, rights
 * edits and access changes made on them. The actions that reach the server are coroutines: they
 * look the request up, usually ask in a window, then write through karar() or calistir(). Rows are
 * drawn from the loaded data plus state kept by request id: mesgul_ for a running call, acik_ for
 * a decision whose outcome is unknown. The page can go away during a co_await, so an action takes
 * what it needs from the request beforehand and checks a QPointer to the page before touching
 * members again. The rights window sends nothing itself; it hands back the chosen rights and note.
 */
#include "app/ekranlar/ayarlar/ekran/is_ortaklari_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/api_zarf.h"
#include "app/ekranlar/ortak/az_istemci.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_tablo.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

const QString kYapilamadi = QStringLiteral("İşlem yapılamadı");

DpxParca dugme(const QString &etiket, std::function<void()> eylem, bool birincil = false) {
    return DpxParca::dugme(
        {.etiket = etiket, .birincil = birincil, .eylem = std::move(eylem), .ic = QMargins(9, 5, 9, 5)});
}

} // namespace

// The body widget is needed twice, in the base class's settings and in the constructor body that
// fills it, so it is created here and passed on to the private constructor.
IzinPenceresi::IzinPenceresi(const QString &baslik, const QString &onayEtiketi, const Json &moduller,
                             const Json &mevcut, bool notVar, QWidget *ust)
    : IzinPenceresi(baslik, onayEtiketi, moduller, mevcut, notVar, ust, new QWidget) {}

// ilk_ copies izinler_, so izinler_ must stay declared before it in the class: members are
// initialised in declaration order. The copy is the state the window is later compared with to
// tell whether anything changed.
IzinPenceresi::IzinPenceresi(const QString &baslik, const QString &onayEtiketi, const Json &moduller,
                             const Json &mevcut, bool notVar, QWidget *ust, QWidget *govde)
    : DpxFormPenceresi(
          {.baslik = baslik, .govde = govde, .enFazlaGenislik = 640, .birincilEtiket = onayEtiketi}, ust),
      izinler_(moduller, mevcut), ilk_(izinler_) {
    setObjectName(QStringLiteral("IzinPenceresi"));
    auto *d = dpxDikeyDuzen(govde);
    auto *izgara = new QWidget;
    auto *g = new QGridLayout(izgara);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(0);
    g->setColumnStretch(0, 1);
    g->addWidget(dis::metin(QStringLiteral("Modül")), 0, 0);
    // Column 0 holds the module name, so right i sits in column i + 1, both here and in the module
    // rows below. The separator spans 6 columns for the same reason: 1 name and 5 rights.
    for (int i = 0; i < 5; ++i) {
        g->setColumnMinimumWidth(i + 1, 62);
        g->addWidget(dis::metin(QString::fromUtf8(kIoHaklar[i].second)), 0, i + 1);
    }
    auto *cizgi = new QFrame;
    cizgi->setFrameShape(QFrame::HLine);
    cizgi->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri300)));
    g->addWidget(cizgi, 1, 0, 1, 6);
    // Row 0 is the header and row 1 the line, so the first module goes in row 2, the second in row
    // 3 and so on.
    int r = 2;
    for (const QString &m : izinler_.moduller()) {
        g->addWidget(dis::metin(ioModulEtiketi(azAlan(moduller, m.toStdString()))), r, 0);
        for (int i = 0; i < 5; ++i) {
            const QString hak = QLatin1String(kIoHaklar[i].first);
            auto *kutu = new DpxOnayKutusu(izinler_.acik(m, hak), QString(), QString(),
                                           [this, m, hak](bool v) { tikla(m, hak, v); });
            kutu->setObjectName(QStringLiteral("io-") + m + QLatin1Char('-') + hak);
            // goster() rebuilds this "module|right" key to find the box again, so the two must be
            // put together in the same way.
            kutular_.insert(m + QLatin1Char('|') + hak, kutu);
            g->addWidget(kutu, r, i + 1);
        }
        ++r;
    }
    d->addWidget(izgara);
    if (notVar) {
        not_ = new DpxGirdi(DpxGirdiAyari{});
        not_->setObjectName(QStringLiteral("io-not"));
        d->addWidget(new DpxAlan(QStringLiteral("Not"), false, not_));
    }
    // Compares against the starting rights instead of recording clicks, so ticking a box and
    // unticking it again leaves the window unchanged. The note is tested untrimmed: a single space
    // counts as a change, although sonuc() would hand back an empty note.
    kirliIslevAyarla([this] { return !(izinler_ == ilk_) || (not_ && !not_->metin().isEmpty()); });
    // Saving only closes the window with a valid result; ac() then reads the choice through
    // sonuc(), and the caller does the write.
    connect(this, &DpxFormPenceresi::kaydetIstendi, this, [this] { bitir(true); });
}

IzinPenceresi::~IzinPenceresi() = default;

// One click can change other rights of the module, as with "Tam", so the model is updated first
// and the boxes are then set from it.
void IzinPenceresi::tikla(const QString &modul, const QString &hak, bool deger) {
    izinler_.ayarla(modul, hak, deger);
    goster();
}

// Sets the boxes from izinler_, which is the source of truth; a box's own state is not read back.
// A key without a box yields null and is skipped.
void IzinPenceresi::goster() {
    for (const QString &m : izinler_.moduller())
        for (const auto &[hak, _] : kIoHaklar)
            if (DpxOnayKutusu *k = kutular_.value(m + QLatin1Char('|') + QLatin1String(hak)))
                k->setDeger(izinler_.acik(m, QLatin1String(hak)));
}

// A window opened without a note field gives an empty note, the same as a field left blank.
IoIzinSonucu IzinPenceresi::sonuc() const {
    return {.izinler = izinler_.govde(), .not_ = not_ ? not_->metin().trimmed() : QString()};
}

// Takes its arguments by value because a coroutine outlives the call that started it, and
// references could dangle by then. An invalid result means the window was dismissed, and the guard
// covers a window destroyed in the meantime; both give nullopt, which callers treat as "do
// nothing".
QCoro::Task<std::optional<IoIzinSonucu>> IzinPenceresi::ac(QWidget *baglam, QString baslik,
                                                           QString onayEtiketi, Json moduller, Json mevcut,
                                                           bool notVar) {
    auto *p = new IzinPenceresi(baslik, onayEtiketi, moduller, mevcut, notVar);
    QPointer<IzinPenceresi> bekci(p);
    const QVariant son = co_await formPenceresiAc(baglam, p);
    if (!son.isValid() || !bekci)
        co_return std::nullopt;
    co_return bekci->sonuc();
}

IsOrtaklariEkrani::IsOrtaklariEkrani(Kapsayici &oturum, QWidget *ust)
    : DisSayfa(oturum,
               {.simge = Ikon{0xf2b5},
                .baslik = QStringLiteral("İş Ortakları"),
                .altBaslik = QStringLiteral("Muhasebeci erişim talepleri ve izinleri")},
               QStringLiteral("/is-ortaklari"), ust) {
    setObjectName(QStringLiteral("IsOrtaklariEkrani"));
    // The first load starts at once. Until it delivers, veri() is null, which talep(),
    // koduKopyala() and izinPenceresi() allow for.
    yukle();
}

IsOrtaklariEkrani::~IsOrtaklariEkrani() = default;

// Null while nothing is loaded, so callers test it first. The pointer leads into data that a
// reload may replace: read the fields before the first co_await and do not use it afterwards.
const Json *IsOrtaklariEkrani::talep(qint64 id) const {
    return veri() ? dis::kayitBul(azAlan(*veri(), "talepler"), id) : nullptr;
}

// Builds the whole content anew from the data and the current row state, and keeps no pointer to
// the widgets. A change to mesgul_ or acik_ is therefore followed by ciz() or yukle(), or the rows
// would show the old state.
QWidget *IsOrtaklariEkrani::icerik(const Json &veri) {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 12);
    auto *kodGovde = new QWidget;
    auto *kd = new QGridLayout(kodGovde);
    kd->setContentsMargins(16, 8, 16, 16);
    auto *kod = dis::metin(azS(azAlan(veri, "firma_kodu")), true, true);
    kod->setObjectName(QStringLiteral("io-kod"));
    QFont f = kod->font();
    // Scales the font the label already has, so a 10 pt font becomes 13 pt.
    f.setPointSizeF(f.pointSizeF() * 1.3);
    kod->setFont(f);
    kd->addWidget(kod, 0, 0);
    auto *not_ = dis::metin(QStringLiteral("Muhasebeciniz erişim talebini bu kodla gönderir."));
    not_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    kd->addWidget(not_, 1, 0);
    auto *kopya = new DpxDugme({.etiket = QStringLiteral("Kopyala"), .simge = Ikon{0xf0c5}, .eylem = [this] {
                                    koduKopyala();
                                }});
    kopya->setObjectName(QStringLiteral("io-kopyala"));
    // Spans both rows of column 1, which centres the button beside the code and the hint; the
    // stretch on column 0 keeps it at the right edge.
    kd->addWidget(kopya, 0, 1, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
    kd->setColumnStretch(0, 1);
    d->addWidget(dis::kart(Ikon{0xf084}, QStringLiteral("Firma kodunuz"), kodGovde));

    const QList<Json> talepler = azL(azAlan(veri, "talepler"));
    if (talepler.isEmpty()) {
        d->addWidget(dis::kart(Ikon{0xf0c0}, QStringLiteral("Talepler"),
                               dis::bos(Ikon{0xf0c0}, QStringLiteral("Henüz muhasebeci talebi yok."))));
        return w;
    }
    auto *tablo = new DpxTablo(
        {DpxSutun::esnek(QStringLiteral("Muhasebeci"), 3), DpxSutun::esnek(QStringLiteral("Not"), 3),
         DpxSutun::sabit(QStringLiteral("Tarih"), 130), DpxSutun::sabit(QStringLiteral("Durum"), 140),
         DpxSutun::sabit(QString(), 240)},
        900);
    tablo->setObjectName(QStringLiteral("io-tablo"));
    QList<DpxSatir> satirlar;
    for (const Json &t : talepler) {
        // The button actions capture this id and not the record, because the list of records is
        // local and gone by the time a button is pressed.
        const qint64 id = azI(azAlan(t, "id"));
        const IoDurum durum = ioDurum(t);
        const auto [arka, yazi] = DpxPill::pillRenkleri(durum.ton);
        const QString status = azS(azAlan(t, "status"));
        DpxHucreSatiri eylem;
        // The order of the cases matters. A running call hides the buttons, and an open decision
        // comes before the status: a request still "pending" whose approval got no clear answer
        // offers "Tekrar dene" and "Kaydedildi say", not "Onayla". Any other status leaves the
        // cell empty.
        if (mesgulMu(id)) {
            eylem << dis::donen();
        } else if (acik_.contains(id)) {
            eylem << dugme(
                         QStringLiteral("Tekrar dene"), [this, id] { kararTekrar(id); }, true)
                  << dugme(QStringLiteral("Kaydedildi say"), [this, id] { kararKaydedildiSay(id); });
        } else if (status == u"pending") {
            eylem << dugme(
                         QStringLiteral("Onayla"), [this, id] { onayla(id); }, true)
                  << dugme(QStringLiteral("Reddet"), [this, id] { reddet(id); });
        } else if (status == u"approved") {
            eylem << dugme(QStringLiteral("İzinler"), [this, id] { izinler(id); })
                  << dugme(azS(azAlan(t, "erisim")) == u"active" ? QStringLiteral("Kapat")
                                                                 : QStringLiteral("Aç"),
                           [this, id] { erisim(id); });
        }
        QList<DpxHucreSatiri> durumSatirlari{
            {DpxParca::pill({.metin = durum.metin, .arka = arka, .yazi = yazi})}};
        // Stays visible during a retry too, since karar() removes the entry only once a definite
        // answer is in.
        if (acik_.contains(id))
            durumSatirlari.append({DpxParca::metin(QStringLiteral("Sonuç belirsiz"),
                                                   {.renk = QColor::fromRgba(Tema::Palet::amber800)})});
        satirlar.append(
            {DpxHucre::satirlar({{DpxParca::metin(azS(azAlan(t, "ad")), {.agirlik = QFont::DemiBold})},
                                 {DpxParca::metin(ioIletisim(t), dis::soluk())}}),
             DpxHucre::metin(azS(azAlan(t, "request_note")), {.enFazlaSatir = 2}),
             azTarih(azS(azAlan(t, "requested_at"))), DpxHucre::satirlar(durumSatirlari),
             DpxHucre::satirlar({eylem})});
    }
    tablo->satirlariAyarla(satirlar);
    auto *tg = new QWidget;
    auto *td = dpxDikeyDuzen(tg, -1, {0, 0, 0, 8});
    td->addWidget(tablo);
    d->addWidget(dis::kart(Ikon{0xf0c0}, QStringLiteral("Talepler"), tg));
    return w;
}

void IsOrtaklariEkrani::koduKopyala() {
    if (!veri())
        return;
    dis::kopyala(azS(azAlan(*veri(), "firma_kodu")));
    dpxBildirim(this, QStringLiteral("Firma kodu kopyalandı"));
}

// Starts from the modules of the loaded data, or an empty object without any. The opener is copied
// into a local so that the callable lives as long as the coroutine it started. No member is used
// after the await, so the guard is left to the callers.
QCoro::Task<std::optional<IoIzinSonucu>> IsOrtaklariEkrani::izinPenceresi(QString baslik, QString onay,
                                                                          Json mevcut, bool notVar) {
    const Json moduller = veri() ? azAlan(*veri(), "moduller") : Json::object();
    IzinSor s = izinSor_ ? izinSor_ : IzinSor(IzinPenceresi::ac);
    std::optional<IoIzinSonucu> r =
        co_await s(this, std::move(baslik), std::move(onay), moduller, std::move(mevcut), notVar);
    co_return r;
}

// Refuses a row that is busy or has an open decision, since that one has to be settled first. The
// window starts with no rights ticked and with the note field; dismissing it sends nothing.
QCoro::Task<> IsOrtaklariEkrani::onayla(qint64 id) {
    const Json *t = talep(id);
    if (!t || mesgulMu(id) || acik_.contains(id))
        co_return;
    QPointer<IsOrtaklariEkrani> ben(this);
    const QString baslik = azS(azAlan(*t, "ad")) + QStringLiteral(": talebi onayla");
    const QString etiket = QStringLiteral("Onayla");
    const Json bos = Json::object();
    std::optional<IoIzinSonucu> s = co_await izinPenceresi(baslik, etiket, bos, true);
    if (!ben || !s)
        co_return;
    Json govde{
        {"request_id", id}, {"karar", "approve"}, {"not", s->not_.toStdString()}, {"izinler", s->izinler}};
    // karar() tests the busy state again, because the row was not marked busy while the window
    // stood open.
    co_await karar(id, std::move(govde));
}

QCoro::Task<> IsOrtaklariEkrani::reddet(qint64 id) {
    const Json *t = talep(id);
    if (!t || mesgulMu(id) || acik_.contains(id))
        co_return;
    QPointer<IsOrtaklariEkrani> ben(this);
    const QString baslik = azS(azAlan(*t, "ad")) + QStringLiteral(": talep reddedilsin mi?");
    const QString ipucu = QStringLiteral("Red nedeni (isteğe bağlı)");
    // The reason is optional: a blank answer rejects without one.
    DpxSorAyari ayar{.bosGecer = true, .dugme = QStringLiteral("Reddet")};
    const std::optional<QString> neden = co_await metinSor(baslik, ipucu, std::move(ayar));
    // Only a missing value means the question was dismissed; an empty string is a valid answer and
    // goes out as an empty note.
    if (!ben || !neden)
        co_return;
    Json govde{{"request_id", id}, {"karar", "reject"}, {"not", neden->toStdString()}};
    co_await karar(id, std::move(govde));
}

// Sends one decision and sorts the answer three ways: uncertain, refused or saved. Returns true
// only for a saved one; false also covers a busy row and a page that is gone.
QCoro::Task<bool> IsOrtaklariEkrani::karar(qint64 id, Json govde) {
    if (mesgulMu(id))
        co_return false;
    // The id is asked for with the body as input, so repeating the same body after an uncertain
    // outcome goes out under the same id, while a changed body counts as a new request.
    const QString kimlik = kimlikler_[id].al(govde);
    mesgul_.insert(id);
    ciz();
    QPointer<IsOrtaklariEkrani> ben(this);
    QCoro::Task<DisYanit> gorev = disZarfYaz(oturum_, QStringLiteral("/is-ortaklari/karar"), govde, kimlik);
    const DisYanit yanit = co_await std::move(gorev);
    if (!ben)
        co_return false;
    // Released before the answer is looked at, so no outcome leaves the row stuck as busy.
    mesgul_.remove(id);
    kimlikler_[id].sonuc(yanit.hata);
    if (modulBelirsiz(yanit.hata)) {
        // The list read again is the read-back; the row offers only the same decision again.
        acik_.insert(id, {govde, kimlik});
        // Tells the user now, while the reload that follows may show whether the decision arrived.
        // The entry in acik_ survives that reload.
        dpxBildirim(this, QStringLiteral("Kararın sonucu belli değil."),
                    {.alt = disHataMetni(yanit.hata), .hata = true});
        yukle();
        co_return false;
    }
    // A refusal settles the matter as much as a success does, so both end the open state and give
    // the row its normal buttons back, before the error window is awaited.
    acik_.remove(id);
    ciz();
    if (yanit.hata) {
        const QString metin = disHataMetni(yanit.hata);
        co_await dpxHata(this, kYapilamadi, metin);
        co_return false;
    }
    dpxBildirim(this, azS(azAlan(*yanit.deger, "message")));
    yukle();
    co_return true;
}

// Hands karar() the stored body untouched; rebuilding it, for example with another note, would
// change the input and with it the request id.
QCoro::Task<bool> IsOrtaklariEkrani::kararTekrar(qint64 id) {
    if (!acik_.contains(id) || mesgulMu(id))
        co_return false;
    const Json govde = acik_.value(id).govde;
    const bool t = co_await karar(id, govde);
    co_return t;
}

// Sends nothing. It forgets the open decision, lets go of its request id and reads the list again,
// so the row shows what the server holds.
void IsOrtaklariEkrani::kararKaydedildiSay(qint64 id) {
    if (!acik_.contains(id) || mesgulMu(id))
        return;
    acik_.remove(id);
    kimlikler_[id].birak();
    yukle();
}

// Works in two steps: reads the accountant's current rights, then opens the window on them and
// writes the result. The row is busy during the read but not while the window is open.
QCoro::Task<> IsOrtaklariEkrani::izinler(qint64 id) {
    const Json *t = talep(id);
    if (!t || mesgulMu(id))
        co_return;
    // The server is addressed by accountant id while the row state goes by request id, so both are
    // carried through.
    const qint64 muhasebeci = azI(azAlan(*t, "accountant_id"));
    const QString ad = azS(azAlan(*t, "ad"));
    QPointer<IsOrtaklariEkrani> ben(this);
    mesgul_.insert(id);
    ciz();
    const AzSorgu sorgu{{QStringLiteral("accountant_id"), QString::number(muhasebeci)}};
    QCoro::Task<DisYanit> gorev = disOku(oturum_, QStringLiteral("/is-ortaklari/izinler"), sorgu);
    const DisYanit okuma = co_await std::move(gorev);
    if (!ben)
        co_return;
    mesgul_.remove(id);
    ciz();
    // Without the current rights the window is not opened: it would start empty, and saving it
    // would send rights the user never saw.
    if (!okuma.deger) {
        const QString baslik = QStringLiteral("İzinler okunamadı");
        const QString metin = disHataMetni(okuma.hata);
        co_await dpxHata(this, baslik, metin);
        co_return;
    }
    const QString baslik = ad + QStringLiteral(": izinler");
    const QString etiket = QStringLiteral("Kaydet");
    const Json mevcut = azM(azAlan(*okuma.deger, "izinler"));
    std::optional<IoIzinSonucu> s = co_await izinPenceresi(baslik, etiket, mevcut, false);
    if (!ben || !s)
        co_return;
    Json govde{{"accountant_id", muhasebeci}, {"izinler", s->izinler}};
    const QString yol = QStringLiteral("/is-ortaklari/izinler");
    co_await calistir(yol, std::move(govde), kYapilamadi, id);
}

QCoro::Task<> IsOrtaklariEkrani::erisim(qint64 id) {
    const Json *t = talep(id);
    if (!t || mesgulMu(id))
        co_return;
    // Fixed before the question is asked, so the wording and the value sent agree even if the list
    // is reloaded meanwhile.
    const bool acik = azS(azAlan(*t, "erisim")) == u"active";
    const QString ad = azS(azAlan(*t, "ad"));
    const qint64 muhasebeci = azI(azAlan(*t, "accountant_id"));
    QPointer<IsOrtaklariEkrani> ben(this);
    const QString baslik =
        acik ? QStringLiteral("Erişim kapatılsın mı?") : QStringLiteral("Erişim açılsın mı?");
    const QString etiket = acik ? QStringLiteral("Kapat") : QStringLiteral("Aç");
    const DpxOnayAyari ayar{.metin = acik ? ad + QStringLiteral(" firmanıza erişemeyecek. İzinleri silinmez.")
                                          : ad + QStringLiteral(" firmanıza izinleri kadar erişebilecek."),
                            .maddeler = {},
                            .tehlike = acik};
    const bool tamam = co_await sor(baslik, etiket, ayar);
    if (!ben || !tamam)
        co_return;
    // Sends the opposite of the current state: access "active" gives aktif 0, anything else gives
    // 1.
    Json govde{{"accountant_id", muhasebeci}, {"aktif", acik ? 0 : 1}};
    const QString yol = QStringLiteral("/is-ortaklari/erisim");
    co_await calistir(yol, std::move(govde), kYapilamadi, id);
}

} // namespace tarvix
