/*
 * Draws the feedback screen: status chips and records on the left, the chosen record's thread on
 * the right, and a window for a new record. GeriBildirimEkrani holds the list reader and puts in a
 * GbDetay when a row is picked; the thread and the new-record form do their own requests and call
 * back to have the list read again. Each sender keeps one YazmaAkisi as long as it lives, because
 * a write with an open outcome is remembered there, and belirsiz_ makes the next send ask first.
 * Coroutines that touch their widget after a wait hold a QPointer and test it on resuming, since
 * the widget may be gone.
 */
#include "app/ekranlar/geri_bildirim/gb_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/geri_bildirim/gb_hata.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_gorsel_alani.h"
#include "app/kit/dpx_tiklanir_cerceve.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_pill.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

using GbKaydi = FormKaydi<QString, GbHata>;
using GbYanitKaydi = FormKaydi<bool, GbHata>;

// Set by both senders, GbDetay::_gonder and YeniBildirimPenceresi::_kaydet, in the branch that
// also starts a reload, so the user can look for the entry before sending again.
const QString kBelirsiz = QStringLiteral(
    "Sunucudan net yanıt alınamadı; gönderiniz kaydedilmiş olabilir. Liste yenilendi — orada görmüyorsanız "
    "yeniden gönderin.");

QLabel *yazi(const QString &t, int boyut, int kalinlik, QRgb r, bool sarma = true) {
    auto *l = new QLabel(t);
    // These labels show text typed by users. Left on automatic detection, QLabel would render
    // anything resembling HTML as markup instead of showing it as written.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(sarma);
    l->setStyleSheet(QStringLiteral("font-size: %1px; font-weight: %2; color: %3;")
                         .arg(boyut)
                         .arg(kalinlik)
                         .arg(Tema::stilRengi(r)));
    return l;
}

// The status code picks the background and text colour, not the label. A code not listed here gets
// the purple pair, so a new server status still draws.
std::pair<QRgb, QRgb> durumRenkleri(const QString &durum) {
    if (durum == u"cozuldu")
        return {P::yesil50, P::yesil700};
    if (durum == u"reddedildi")
        return {P::kirmizi50, P::kirmizi600};
    if (durum == u"kapatildi")
        return {P::gri50, P::gri400};
    if (durum == u"yeni")
        return {P::mavi50, P::mavi700};
    return {P::mor50, P::mor700};
}

void temizle(QLayout *d) {
    while (QLayoutItem *o = d->takeAt(0)) {
        // The widget goes by deleteLater because a redraw can run inside its own click handler: a
        // click on a row calls sec, which calls ciz, which clears the list holding that row.
        if (QWidget *w = o->widget())
            w->deleteLater();
        // takeAt gives up ownership of the item, so it has to be deleted here.
        delete o;
    }
}

QCoro::Task<bool> varsayilanSoru(QWidget *baglam) {
    // Asked when no soru was handed in. A no makes oncekiniTartis return before it touches the
    // open write, so the form and the flow stay as they were.
    DpxOnayAyari ayar{
        .metin = QStringLiteral("Önceki gönderimde sunucudan net yanıt alınamadı; kaydedilmiş olabilir. "
                                "Listede görünmüyorsa yeniden gönderin — aksi hâlde iki kez kaydedilir.")};
    QString baslik = QStringLiteral("Yeniden gönderilsin mi?");
    QString onay = QStringLiteral("Yeniden gönder");
    const bool evet = co_await dpxOnay(baglam, std::move(baslik), std::move(onay), std::move(ayar));
    co_return evet;
}

// Before a send from a form whose earlier send ended open: the user's yes, and then, for another
// input, the open write let go so the new one takes a new id.
template <class T>
QCoro::Task<bool> oncekiniTartis(QPointer<QWidget> baglam, const GbSoru &soru, YazmaAkisi<T, GbHata> &akis,
                                 const Json &govde) {
    // Copied before the wait, as soru refers to a field of the widget, which may be destroyed
    // while the question is on screen. For the same reason akis is used only after baglam has been
    // tested.
    const GbSoru s = soru ? soru : GbSoru(varsayilanSoru);
    const bool evet = co_await s(baglam);
    if (!baglam || !evet)
        co_return false;
    // If "merhaba" ended open and is sent again unchanged, the bodies match and the open write is
    // kept. "merhaba!" differs, so birak runs first. A flow without a stored body counts as
    // different.
    if (akis.asama() == YazmaAsamasi::belirsiz && (!akis.govde() || *akis.govde() != govde))
        co_await akis.birak();
    co_return true;
}

} // namespace

// Tells which record and filter a route asks for: "/geri-bildirim?durum=yeni&id=7" gives "yeni"
// and 7, "/geri-bildirim/7" gives no filter and 7. Any other path gives nullopt, meaning the route
// does not belong to this screen.
std::optional<GbRotaAyari> gbRotaAyari(const QString &rota) {
    const QUrl adres(rota);
    const QString yol = adres.isValid() ? adres.path() : rota;
    if (yol == u"/geri-bildirim") {
        // The query is split while still encoded, so a %26 inside a value is not taken for a
        // separator. durum is then decoded on its own.
        const QUrlQuery sorgu(adres.query(QUrl::FullyEncoded));
        bool sayi = false;
        const qint64 id = sorgu.queryItemValue(QStringLiteral("id")).toLongLong(&sayi);
        // A missing or unreadable id becomes 0, which GeriBildirimEkrani::sec treats as no record
        // chosen.
        return GbRotaAyari{.durum = sorgu.queryItemValue(QStringLiteral("durum"), QUrl::FullyDecoded),
                           .secili = sayi ? id : 0};
    }
    static const QRegularExpression kNumara(QStringLiteral("^/geri-bildirim/(\\d+)$"));
    if (const QRegularExpressionMatch m = kNumara.match(yol); m.hasMatch()) {
        bool sayi = false;
        const qint64 id = m.captured(1).toLongLong(&sayi);
        // The pattern admits digits of any length, so a number too large for qint64 can still
        // match; toLongLong then fails and the result is 0.
        return GbRotaAyari{.durum = QString(), .secili = sayi ? id : 0};
    }
    return std::nullopt;
}

// Reorders the digits without building a date: "2024-05-01T09:05:33" gives "01.05.2024 09:05".
// Seconds and any offset after the minutes are dropped and no time zone is converted. Text of
// another shape, the empty one included, comes back unchanged.
QString gbTarih(const QString &metin) {
    static const QRegularExpression kTarih(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})[ T](\\d{2}):(\\d{2})"));
    const QRegularExpressionMatch m = kTarih.match(metin);
    if (!m.hasMatch())
        return metin;
    return QStringLiteral("%1.%2.%3 %4:%5")
        .arg(m.captured(3), m.captured(2), m.captured(1), m.captured(4), m.captured(5));
}

// ---------------------------------------------------------------------------------------------
// The thread.

GbDetay::GbDetay(Kapsayici &oturum, qint64 id, std::function<void()> listeYukle, GbSoru soru, QWidget *ust)
    : QWidget(ust), oturum_(oturum), id_(id), listeYukle_(std::move(listeYukle)), soru_(std::move(soru)),
      akis_(std::make_unique<YazmaAkisi<bool, GbHata>>()), durum_(new DpxFormDurumu(this)) {
    setObjectName(QStringLiteral("gb-detay-%1").arg(id));
    // The busy state changes at the start and end of a send, and this redraw is what switches the
    // send button off and on again.
    connect(durum_, &DpxFormDurumu::mesgulDegisti, this, [this] { ciz(); });
    auto *d = new QVBoxLayout(this);
    d->setContentsMargins(16, 14, 16, 14);
    auto *kaydirma = new QScrollArea;
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    auto *ic = new QWidget;
    ic->setObjectName(QStringLiteral("gbYazisma"));
    // The selector by object name keeps the background on this widget; a bare rule would pass down
    // to the labels and balloons inside it.
    ic->setStyleSheet(QStringLiteral("#gbYazisma { background: %1; }").arg(Tema::stilRengi(P::beyaz)));
    icerik_ = new QVBoxLayout(ic);
    icerik_->setContentsMargins(0, 0, 0, 0);
    kaydirma->setWidget(ic);
    d->addWidget(kaydirma, 1);
    duyuruEtiketi_ = yazi(QString(), 12, 500, P::amber800);
    duyuruEtiketi_->hide();
    d->addWidget(duyuruEtiketi_);
    auto *alt = new QHBoxLayout;
    girdi_ = new QLineEdit;
    girdi_->setObjectName(QStringLiteral("gb-mesaj"));
    girdi_->setPlaceholderText(QStringLiteral("Mesajınızı yazın"));
    connect(girdi_, &QLineEdit::returnPressed, this, [this] { _gonder(); });
    alt->addWidget(girdi_, 1);
    gonder_ = new DpxDugme({.etiket = QStringLiteral("Gönder"), .birincil = true, .eylem = [this] {
                                _gonder();
                            }});
    alt->addWidget(gonder_);
    d->addLayout(alt);
    // Drawn before the first read so that the loading text shows and the message field is hidden.
    // The coroutine started next runs on by itself, its task is not kept.
    ciz();
    _yukle(true);
}

// Defined where YazmaAkisi is a complete type, which the unique_ptr needs in order to delete it.
GbDetay::~GbDetay() = default;

QCoro::Task<> GbDetay::_yukle(bool ilk) {
    const QPointer<GbDetay> ben(this);
    GbIstemci &istemci = gbIstemciProvider(oturum_);
    try {
        const Json veri = co_await istemci.detay(id_);
        if (!ben)
            co_return;
        const auto k = veri.find("kayit");
        // A missing or oddly typed record is parsed from an empty object. kayit_ is therefore set
        // after every successful read and ciz leaves its loading state.
        kayit_ = GbKayit::json(k != veri.end() && k->is_object() ? *k : Json::object());
        // Emptied only once the answer is here, so the old messages are kept if the request fails.
        // An entry that is no object is stored as an empty one, which ciz can read without a
        // special case.
        mesajlar_.clear();
        if (const auto m = veri.find("mesajlar"); m != veri.end() && m->is_array())
            for (const Json &j : *m)
                mesajlar_.append(j.is_object() ? j : Json::object());
        hata_.clear();
    } catch (...) {
        // A failure can also arrive after the widget is gone, so the catch block needs its own
        // test before it writes hata_.
        if (!ben)
            co_return;
        hata_ = gbHataMetni(std::current_exception());
    }
    ciz();
    // The list follows the server's unread counts once the record was opened.
    if (ilk && listeYukle_ && hata_.isEmpty())
        listeYukle_();
}

// Rebuilds the thread from the fields, with an error ahead of the loading text and that ahead of
// the record. The message field lies outside icerik_ and is only hidden or shown, so a
// half-written message survives each redraw.
void GbDetay::ciz() {
    temizle(icerik_);
    // After a failed reload kayit_ may still hold the earlier record; hata_ decides, and the field
    // and button are hidden.
    const bool hazir = kayit_ && hata_.isEmpty();
    girdi_->setVisible(hazir);
    gonder_->setVisible(hazir);
    gonder_->setEnabled(!gonderiliyor());
    duyuruEtiketi_->setText(duyuru_);
    duyuruEtiketi_->setVisible(!duyuru_.isEmpty());
    if (!hata_.isEmpty()) {
        icerik_->addWidget(new DpxBos(Ikon{0xf071}, hata_));
        return;
    }
    if (!kayit_) {
        icerik_->addWidget(yazi(QStringLiteral("Yükleniyor…"), 13, 400, P::gri500));
        icerik_->addStretch();
        return;
    }
    icerik_->addWidget(yazi(kayit_->baslik, 16, 700, P::gri900));
    QStringList satir{kayit_->ticketNo, kayit_->durumEtiket, gbTarih(kayit_->createdAt)};
    // Empty parts are taken out before joining, as they would otherwise leave a " · " with nothing
    // beside it.
    satir.removeAll(QString());
    icerik_->addWidget(yazi(satir.join(QStringLiteral(" · ")), 12, 400, P::gri500));
    if (!kayit_->aciklama.isEmpty()) {
        QLabel *a = yazi(kayit_->aciklama, 13, 400, P::gri700);
        a->setTextInteractionFlags(Qt::TextSelectableByMouse);
        icerik_->addWidget(a);
    }
    if (mesajlar_.isEmpty())
        icerik_->addWidget(yazi(QStringLiteral("Henüz mesaj yok."), 12, 400, P::gri500));
    for (const Json &m : std::as_const(mesajlar_)) {
        // The user's side is recognised by the sender type, not the name. It decides three things
        // below: the balloon's colour, its side, and whether a missing name is replaced by
        // "Tarvix".
        const bool biz = gbMetin(m, "gonderen_tip") == u"kullanici";
        auto *balon = new QFrame;
        balon->setObjectName(QStringLiteral("gbBalon"));
        balon->setStyleSheet(QStringLiteral("#gbBalon { background: %1; border-radius: 10px; }")
                                 .arg(Tema::stilRengi(biz ? P::mavi50 : P::gri100)));
        auto *bd = new QVBoxLayout(balon);
        bd->setContentsMargins(10, 8, 10, 8);
        QLabel *metin = yazi(gbMetin(m, "mesaj"), 13, 400, P::gri800);
        metin->setTextInteractionFlags(Qt::TextSelectableByMouse);
        bd->addWidget(metin);
        QString gonderen = gbMetin(m, "gonderen");
        if (gonderen.isEmpty() && !biz)
            gonderen = QStringLiteral("Tarvix");
        QStringList alt{gonderen, gbTarih(gbMetin(m, "created_at"))};
        alt.removeAll(QString());
        QLabel *altSatir = yazi(alt.join(QStringLiteral(" · ")), 11, 400, P::gri500);
        bd->addWidget(altSatir);
        // As wide as its longest line, at most 420: the wrapped text then gets its full height.
        const int genislik = std::max(metin->fontMetrics().horizontalAdvance(metin->text()),
                                      altSatir->fontMetrics().horizontalAdvance(altSatir->text()));
        // The 24 covers the left and right margins of 10 each and leaves 4 over. Text 100 wide
        // gives a balloon of 124, text 500 wide is held at 420 and wraps.
        balon->setFixedWidth(std::min(420, genislik + 24));
        auto *satir = new QHBoxLayout;
        // The stretch goes before the balloon to push the user's own messages right, and after it
        // to keep the others left.
        if (biz)
            satir->addStretch();
        satir->addWidget(balon);
        if (!biz)
            satir->addStretch();
        icerik_->addLayout(satir);
    }
    icerik_->addStretch();
}

bool GbDetay::gonderiliyor() const {
    return durum_->mesgul();
}

QCoro::Task<> GbDetay::_gonder() {
    const QString metin = girdi_->text().trimmed();
    // Enter in the field calls this directly, past the disabled button, so the busy state must be
    // tested here too. One character, or blanks around one, is not sent.
    if (gonderiliyor() || metin.size() < 2)
        co_return;
    const QPointer<GbDetay> ben(this);
    // This body identifies the input: the flow gets it with the write and oncekiniTartis compares
    // it at the next attempt. The request itself is made by gonderim from id and metin.
    Json govde{{"mesaj", metin.toStdString()}};
    if (belirsiz_) {
        const bool devam = co_await oncekiniTartis(QPointer<QWidget>(this), soru_, *akis_, govde);
        // The busy state is tested again because another send may have begun while the question
        // was open.
        if (!ben || !devam || gonderiliyor())
            co_return;
    }
    duyuru_.clear();
    const qint64 id = id_;
    Kapsayici *oturum = &oturum_;
    // Captures values and the container, not this, so the request does not read the widget's
    // fields while it runs. kimlik is the write's id, supplied by the flow.
    auto gonderim = [oturum, id, metin](QString kimlik) -> QCoro::Task<bool> {
        GbIstemci &istemci = gbIstemciProvider(*oturum);
        co_await istemci.mesaj(id, metin, std::move(kimlik));
        co_return true;
    };
    YazmaAkisi<bool, GbHata> *akis = akis_.get();
    GbYanitKaydi::Yazma yazma = [akis, govde, gonderim] {
        return akis->yaz(govde, gonderim);
    };
    // An open outcome is asked about before the next send (not read back now); a refusal and the
    // flow's state error are told in the error box below, once the save has ended.
    GbYanitKaydi::Ayar ayar{.akis = akis, .hemenOku = false};
    ayar.reddet = [](const QString &, const std::optional<GbHata> &) {
    };
    // kaydet works on durum_, the same state that gonderiliyor reads, which is how a second send
    // is held back while this one runs.
    QCoro::Task<GbYanitKaydi::Sonuc> gorev = GbYanitKaydi::kaydet(*durum_, std::move(yazma), std::move(ayar));
    const GbYanitKaydi::Sonuc s = co_await std::move(gorev);
    if (!ben || s.gonderilmedi)
        co_return;
    const YazmaAsamasi asama = akis_->asama();
    if (s.durumHatasi.isEmpty() && asama == YazmaAsamasi::basarili) {
        // The field is emptied only on success. After a refusal or an open outcome the text stays,
        // so the same message can be sent again and be recognised as the same.
        belirsiz_ = false;
        girdi_->clear();
        co_await _yukle(false);
        co_return;
    }
    if (asama == YazmaAsamasi::belirsiz) {
        belirsiz_ = true;
        duyuru_ = kBelirsiz;
        // Drawn before the reload is awaited, so the warning is visible while the thread is still
        // being read.
        ciz();
        co_await _yukle(false);
        co_return;
    }
    // The flow's state error comes first, then the stored refusal, then a general sentence, so the
    // box is never empty for want of a cause. The refusal is wrapped because gbHataMetni is given
    // an exception_ptr here.
    const QString neden = !s.durumHatasi.isEmpty() ? s.durumHatasi
                          : akis_->hata()          ? gbHataMetni(std::make_exception_ptr(*akis_->hata()))
                                          : QStringLiteral("İşlem tamamlanamadı, tekrar deneyin.");
    QString baslik = QStringLiteral("Mesaj gönderilemedi");
    QString detay = neden;
    co_await dpxHata(this, std::move(baslik), std::move(detay));
}

// ---------------------------------------------------------------------------------------------
// The new record.

YeniBildirimPenceresi::YeniBildirimPenceresi(Kapsayici &oturum, std::function<void()> listeYukle, GbSoru soru,
                                             QWidget *ust)
    : QWidget(ust), oturum_(oturum), listeYukle_(std::move(listeYukle)), soru_(std::move(soru)),
      akis_(std::make_unique<YazmaAkisi<QString, GbHata>>()), durum_(new DpxFormDurumu(this)) {
    connect(durum_, &DpxFormDurumu::mesgulDegisti, this, [this] { durumuCiz(); });
    auto *d = new QVBoxLayout(this);
    d->setContentsMargins(0, 0, 0, 0);
    d->addWidget(yazi(QStringLiteral("TÜR"), 11, 600, P::gri600));
    tur_ = new QComboBox;
    tur_->setObjectName(QStringLiteral("gb-tur"));
    // The second argument is the code that _kaydet sends; the first is only the label on screen.
    tur_->addItem(QStringLiteral("Hata"), QStringLiteral("hata"));
    tur_->addItem(QStringLiteral("İyileştirme"), QStringLiteral("iyilestirme"));
    d->addWidget(tur_);
    d->addWidget(yazi(QStringLiteral("BAŞLIK"), 11, 600, P::gri600));
    baslik_ = new QLineEdit;
    baslik_->setObjectName(QStringLiteral("gb-baslik"));
    d->addWidget(baslik_);
    d->addWidget(yazi(QStringLiteral("İsteğe bağlı"), 11, 400, P::gri500));
    d->addWidget(yazi(QStringLiteral("AÇIKLAMA"), 11, 600, P::gri600));
    aciklama_ = new QPlainTextEdit;
    aciklama_->setObjectName(QStringLiteral("gb-aciklama"));
    aciklama_->setTabChangesFocus(true);
    const int satir = aciklama_->fontMetrics().lineSpacing();
    // Lets the field grow from four to eight lines. With a line spacing of 16 that is 78 to 142
    // pixels.
    aciklama_->setMinimumHeight(satir * 4 + 14);
    aciklama_->setMaximumHeight(satir * 8 + 14);
    d->addWidget(aciklama_);
    d->addWidget(yazi(QStringLiteral("EKRAN GÖRÜNTÜSÜ"), 11, 600, P::gri600));
    gorsel_ = new DpxGorselAlani(
        {.degisti =
             [this](const YuklenecekGorseller &g) {
                 // The area reports its whole selection, but the form keeps a single picture or
                 // none, matching enFazla.
                 gorselAyarla(g.isEmpty() ? std::nullopt : std::optional<YuklenecekGorsel>(g.first()));
             },
         .enFazla = 1});
    d->addWidget(gorsel_);
    hataEtiketi_ = yazi(QString(), 12, 500, P::kirmizi600);
    d->addWidget(hataEtiketi_);
    durumuCiz();
}

YeniBildirimPenceresi::~YeniBildirimPenceresi() = default;

// secilen_ is what gets sent and the picture area is set from it, so a picture given by other code
// appears there as well.
void YeniBildirimPenceresi::gorselAyarla(std::optional<YuklenecekGorsel> gorsel) {
    secilen_ = std::move(gorsel);
    gorsel_->gorselleriAyarla(secilen_ ? YuklenecekGorseller{*secilen_} : YuklenecekGorseller{});
}

bool YeniBildirimPenceresi::gonderiliyor() const {
    return durum_->mesgul();
}

// The window asks this before it closes. Changing only the type does not count, as nothing typed
// or chosen would be lost, and blanks alone do not either.
bool YeniBildirimPenceresi::_kirli() const {
    return !baslik_->text().trimmed().isEmpty() || !aciklama_->toPlainText().trimmed().isEmpty() ||
           secilen_.has_value();
}

// Brings the fields, the error line and the surrounding window in step with the state. The text
// fields turn read-only rather than disabled, so their content can still be read and selected
// during a send.
void YeniBildirimPenceresi::durumuCiz() {
    tur_->setEnabled(!gonderiliyor());
    baslik_->setReadOnly(gonderiliyor());
    aciklama_->setReadOnly(gonderiliyor());
    gorsel_->devreDisiAyarla(gonderiliyor());
    hataEtiketi_->setText(hata_);
    hataEtiketi_->setVisible(!hata_.isEmpty());
    // Amber marks a send whose outcome is open, red a plain error. belirsiz_ must therefore be set
    // before this is called.
    hataEtiketi_->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: 500; color: %1;")
                                    .arg(Tema::stilRengi(belirsiz_ ? P::amber800 : P::kirmizi600)));
    Q_EMIT mesgulDegisti(gonderiliyor());
}

QCoro::Task<> YeniBildirimPenceresi::_kaydet() {
    if (gonderiliyor())
        co_return;
    // A combo box without a selection has no data to read, so the type falls back to "hata".
    const QString tur = tur_->currentIndex() < 0 ? QStringLiteral("hata") : tur_->currentData().toString();
    const QString baslik = baslik_->text().trimmed();
    const QString aciklama = aciklama_->toPlainText().trimmed();
    // One of title, description or picture is enough. With none of them the send stops here,
    // before the flow or the busy state is touched.
    if (baslik.isEmpty() && aciklama.isEmpty() && !secilen_) {
        hata_ = QStringLiteral("Birkaç kelime yazın ya da ekran görüntüsü ekleyin.");
        durumuCiz();
        co_return;
    }
    const QPointer<YeniBildirimPenceresi> ben(this);
    // The picture enters as its SHA-256 digest, so two attempts with the same picture compare
    // equal without holding its bytes in the body. No picture gives an empty string, which differs
    // from any digest.
    Json govde{
        {"tur", tur.toStdString()},
        {"baslik", baslik.toStdString()},
        {"aciklama", aciklama.toStdString()},
        {"goruntu",
         secilen_
             ? QCryptographicHash::hash(secilen_->icerik, QCryptographicHash::Sha256).toHex().toStdString()
             : std::string()}};
    if (belirsiz_) {
        const bool devam = co_await oncekiniTartis(QPointer<QWidget>(this), soru_, *akis_, govde);
        // A no leaves the earlier warning on screen, because hata_ is cleared only after this
        // point.
        if (!ben || !devam || gonderiliyor())
            co_return;
    }
    hata_.clear();
    Kapsayici *oturum = &oturum_;
    const std::optional<YuklenecekGorsel> goruntu = secilen_;
    auto gonderim = [oturum, tur, baslik, aciklama, goruntu](QString kimlik) -> QCoro::Task<QString> {
        GbIstemci &istemci = gbIstemciProvider(*oturum);
        const QString no = co_await istemci.gonder(tur, baslik, aciklama, goruntu, std::move(kimlik));
        co_return no;
    };
    YazmaAkisi<QString, GbHata> *akis = akis_.get();
    GbKaydi::Yazma yazma = [akis, govde, gonderim] {
        return akis->yaz(govde, gonderim);
    };
    // An open outcome is asked about before the next send (not read back now); a refusal and the
    // flow's state error go to the line under the fields, drawn here below.
    GbKaydi::Ayar ayar{.akis = akis, .hemenOku = false};
    ayar.reddet = [](const QString &, const std::optional<GbHata> &) {
    };
    QCoro::Task<GbKaydi::Sonuc> gorev = GbKaydi::kaydet(*durum_, std::move(yazma), std::move(ayar));
    const GbKaydi::Sonuc s = co_await std::move(gorev);
    if (!ben)
        co_return;
    // Nothing was sent, but hata_ was cleared above, so the error line has to be drawn again.
    if (s.gonderilmedi) {
        durumuCiz();
        co_return;
    }
    if (s.durumHatasi.isEmpty() && akis_->asama() == YazmaAsamasi::basarili) {
        belirsiz_ = false;
        // Emitting this is how the form reports success; _yeni connects it to closing the window.
        // The fields are not reset, since the form goes with the window.
        Q_EMIT gonderildi(s.sonuc.value_or(QString()));
        co_return;
    }
    if (akis_->asama() == YazmaAsamasi::belirsiz) {
        belirsiz_ = true;
        hata_ = kBelirsiz;
        // The list is read again while the form stays open with its input, so the user can check
        // for the record before deciding to resend.
        if (listeYukle_)
            listeYukle_();
    } else {
        hata_ = !s.durumHatasi.isEmpty() ? s.durumHatasi
                : akis_->hata()          ? gbHataMetni(std::make_exception_ptr(*akis_->hata()))
                                         : QStringLiteral("İşlem tamamlanamadı, tekrar deneyin.");
    }
    durumuCiz();
}

// ---------------------------------------------------------------------------------------------
// The screen.

namespace {

// A free function with parameters by value, because those live in the coroutine's frame. Had the
// reader's lambda been the coroutine itself, its captures would belong to the lambda object and
// not to the frame.
QCoro::Task<GbListe> gbListeOku(GbIstemci *istemci, QString durum) {
    const Json veri = co_await istemci->liste(std::move(durum));
    co_return GbListe::json(veri);
}

} // namespace

GeriBildirimEkrani::GeriBildirimEkrani(Kapsayici &oturum, GbRotaAyari ayar, QWidget *ust)
    : QWidget(ust), oturum_(oturum), kayitListesi_(new SayfaliListe<QString, GbListe, SayfaliListeModu::tumu>(
                                         [istemci = &gbIstemciProvider(oturum)](QString durum) {
                                             return gbListeOku(istemci, std::move(durum));
                                         },
                                         std::move(ayar.durum), this)),
      _secili(ayar.secili) {
    setObjectName(QStringLiteral("GeriBildirimEkrani"));
    duzen_ = new QVBoxLayout(this);
    duzen_->setContentsMargins(20, 16, 20, 16);
    duzen_->setSpacing(12);
    auto *govde = new QHBoxLayout;
    govde->setSpacing(12);
    auto *listePaneli = new QFrame;
    listePaneli->setObjectName(QStringLiteral("gbListe"));
    listePaneli->setStyleSheet(
        QStringLiteral("#gbListe { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(Tema::stilRengi(P::beyaz), Tema::stilRengi(P::gri200)));
    auto *ld = new QVBoxLayout(listePaneli);
    ld->setContentsMargins(0, 10, 0, 0);
    ld->setSpacing(6);
    cipler_ = new QWidget;
    // Given its parent, the layout installs itself; ciz later reaches it through
    // cipler_->layout().
    new QHBoxLayout(cipler_);
    cipler_->layout()->setContentsMargins(12, 0, 12, 0);
    ld->addWidget(cipler_);
    cizgi_ = new QFrame;
    cizgi_->setFixedHeight(2);
    ld->addWidget(cizgi_);
    auto *kaydirma = new QScrollArea;
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    auto *ic = new QWidget;
    liste_ = new QVBoxLayout(ic);
    liste_->setContentsMargins(0, 0, 0, 0);
    liste_->setSpacing(0);
    kaydirma->setWidget(ic);
    ld->addWidget(kaydirma, 1);
    govde->addWidget(listePaneli, 5);
    auto *detayAlani = new QFrame;
    detayAlani->setObjectName(QStringLiteral("gbDetayAlani"));
    detayAlani->setStyleSheet(
        QStringLiteral("#gbDetayAlani { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(Tema::stilRengi(P::beyaz), Tema::stilRengi(P::gri200)));
    detayDuzeni_ = new QVBoxLayout(detayAlani);
    detayDuzeni_->setContentsMargins(0, 0, 0, 0);
    govde->addWidget(detayAlani, 6);
    duzen_->addLayout(govde, 1);
    // Connected before the first read starts, so its start and result reach ciz. The list's own
    // signal drives the redraws; _yukle draws nothing itself.
    connect(kayitListesi_, &SayfaliListeTemeli::degisti, this, &GeriBildirimEkrani::ciz);
    ciz();
    // With no id from the route this puts the hint in the detail area. The list is read after it,
    // and an opened thread asks for another read once it has loaded.
    sec(_secili);
    _yukle();
}

const QList<GbKayit> &GeriBildirimEkrani::kayitlar() const {
    // An empty list that outlives the call, so a reference can be returned before the first page
    // has arrived.
    static const QList<GbKayit> yok;
    return kayitListesi_->sonSayfa() ? kayitListesi_->sonSayfa()->kayitlar : yok;
}

const QList<std::pair<QString, QString>> &GeriBildirimEkrani::durumlar() const {
    static const QList<std::pair<QString, QString>> yok;
    return kayitListesi_->sonSayfa() ? kayitListesi_->sonSayfa()->durumlar : yok;
}

QString GeriBildirimEkrani::hata() const {
    const std::exception_ptr h = kayitListesi_->yuklemeHatasi();
    // While a new read runs, the failure of the one before is held back, so a retry does not keep
    // showing the old message.
    return yukleniyor() || !h ? QString() : gbHataMetni(h);
}

GeriBildirimEkrani::~GeriBildirimEkrani() = default;

void GeriBildirimEkrani::durumSec(const QString &durum) {
    // The task is dropped on purpose; the read goes on without it and its outcome is drawn through
    // the list's signal.
    QCoro::Task<> t = kayitListesi_->oku(durum, true);
    Q_UNUSED(t)
}

void GeriBildirimEkrani::sec(qint64 id) {
    // Picking the open record again changes nothing; rebuilding the thread would throw away a
    // message being typed.
    if (detay_ && detay_->id() == id)
        return;
    _secili = id;
    if (detay_)
        detay_->deleteLater();
    if (bosDetay_) {
        bosDetay_->deleteLater();
        bosDetay_ = nullptr;
    }
    // Record ids start at 1 here; 0 stands for no choice, as gbRotaAyari returns it.
    if (id < 1) {
        bosDetay_ = new DpxBos(Ikon{0xf086}, QStringLiteral("Görüşmeyi açmak için bir kayıt seçin."));
        detayDuzeni_->addWidget(bosDetay_);
    } else {
        const QPointer<GeriBildirimEkrani> ben(this);
        // The thread may finish loading after the screen has gone, so its callback holds a
        // QPointer and not a bare this.
        detay_ = new GbDetay(
            oturum_, id,
            [ben] {
                if (ben)
                    ben->_yukle();
            },
            soru_);
        detayDuzeni_->addWidget(detay_);
    }
    // The list is drawn again because the highlight of the chosen row depends on _secili.
    ciz();
}

QCoro::Task<> GeriBildirimEkrani::_yukle() {
    // Reads with the filter now in force, so a refresh after a send does not jump back to all
    // records.
    co_await kayitListesi_->oku(durum(), true);
}

QWidget *GeriBildirimEkrani::_satir(const GbKayit &k) {
    // The id is copied, since k refers into a page that the next read may replace while the row
    // still exists.
    auto *s = new DpxTiklanirCerceve([this, id = k.id] { sec(id); });
    s->setObjectName(QStringLiteral("gb-satir-%1").arg(k.id));
    // The object name carries the id, so the rule reaches this frame alone and its border is not
    // drawn around the labels within.
    s->setStyleSheet(
        QStringLiteral("#gb-satir-%1 { background: %2; border-bottom: 1px solid %3; }")
            .arg(k.id)
            .arg(Tema::stilRengi(k.id == _secili ? P::mavi50 : P::beyaz), Tema::stilRengi(P::gri100)));
    auto *d = new QHBoxLayout(s);
    d->setContentsMargins(14, 10, 14, 10);
    auto *sol = new QVBoxLayout;
    QLabel *b = yazi(k.baslik, 13, k.okunmamis >= 1 ? 800 : 500, P::gri900, false);
    // The title label was made without wrapping, so a title wider than 360 pixels is cut with an
    // ellipsis and the row keeps one title line.
    b->setText(b->fontMetrics().elidedText(k.baslik, Qt::ElideRight, 360));
    sol->addWidget(b);
    QStringList alt{k.ticketNo, k.turEtiket};
    // The sender is named only when the list covers the whole firm; in the personal list the
    // records are the user's own.
    if (firmaKapsami() && !k.gonderen.isEmpty())
        alt << k.gonderen;
    alt << gbTarih(k.createdAt);
    alt.removeAll(QString());
    sol->addWidget(yazi(alt.join(QStringLiteral(" · ")), 11, 400, P::gri500));
    d->addLayout(sol, 1);
    if (k.okunmamis > 0)
        d->addWidget(new DpxPill(QStringLiteral("%1 yeni").arg(k.okunmamis), QColor::fromRgb(P::kirmizi600),
                                 QColor::fromRgb(P::beyaz)));
    const auto [arka, yaziRengi] = durumRenkleri(k.durum);
    d->addWidget(new DpxPill(k.durumEtiket, QColor::fromRgb(arka), QColor::fromRgb(yaziRengi)));
    return s;
}

void GeriBildirimEkrani::ciz() {
    // The header is rebuilt with every redraw because its subtitle follows firmaKapsami. The old
    // one goes by deleteLater, since its own button may still be in use further up the call stack.
    if (baslik_)
        baslik_->deleteLater();
    auto *yeni = new DpxDugme(
        {.etiket = QStringLiteral("Yeni bildirim"), .simge = Ikon{0xf067}, .birincil = true, .eylem = [this] {
             _yeni();
         }});
    yeni->setObjectName(QStringLiteral("gb-yeni"));
    baslik_ = new DpxModulBaslik({.simge = Ikon{0xf4ad},
                                  .baslik = QStringLiteral("Geri Bildirim"),
                                  .altBaslik = firmaKapsami() ? QStringLiteral("Firmanızın tüm bildirimleri")
                                                              : QStringLiteral("Gönderdiğiniz bildirimler"),
                                  .eylemler = {yeni}});
    duzen_->insertWidget(0, baslik_);

    temizle(cipler_->layout());
    // "Tümü" has an empty code, which stands for no filter. The other chips come from the last
    // page read, so before the first answer it is the only one.
    QList<std::pair<QString, QString>> cipler{{QString(), QStringLiteral("Tümü")}};
    cipler.append(durumlar());
    for (const auto &[deger, etiket] : cipler) {
        // The code is copied into the handler, as cipler is local and gone by the time a chip is
        // clicked.
        auto *c = new DpxDugme({.etiket = etiket, .birincil = deger == durum(), .eylem = [this, v = deger] {
                                    durumSec(v);
                                }});
        c->setObjectName(QStringLiteral("gb-cip-") + (deger.isEmpty() ? QStringLiteral("tumu") : deger));
        cipler_->layout()->addWidget(c);
    }
    static_cast<QHBoxLayout *>(cipler_->layout())->addStretch();
    // This thin line is the sign of a running read, blue during it and grey otherwise; rows
    // already loaded stay on screen meanwhile.
    cizgi_->setStyleSheet(
        QStringLiteral("background: %1;").arg(Tema::stilRengi(yukleniyor() ? P::mavi600 : P::gri100)));

    temizle(liste_);
    // An error takes the place of rows from an earlier read. An empty list has two readings, so
    // the loading state chooses between the waiting text and the one for no records.
    if (const QString h = hata(); !h.isEmpty()) {
        liste_->addWidget(new DpxBos(Ikon{0xf071}, h));
    } else if (kayitlar().isEmpty()) {
        liste_->addWidget(new DpxBos(Ikon{0xf4ad}, yukleniyor()
                                                       ? QStringLiteral("Yükleniyor…")
                                                       : QStringLiteral("Henüz geri bildirim yok.")));
    } else {
        for (const GbKayit &k : kayitlar())
            liste_->addWidget(_satir(k));
    }
    liste_->addStretch();
}

QCoro::Task<> GeriBildirimEkrani::_yeni() {
    const QPointer<GeriBildirimEkrani> ben(this);
    auto *govde = new YeniBildirimPenceresi(
        oturum_,
        [ben] {
            if (ben)
                ben->_yukle();
        },
        soru_);
    auto *p = new DpxFormPenceresi({.baslik = QStringLiteral("Yeni geri bildirim"),
                                    .govde = govde,
                                    .enFazlaGenislik = 560,
                                    .birincilEtiket = QStringLiteral("Gönder"),
                                    .mesgulEtiket = QStringLiteral("Gönderiliyor")});
    const QPointer<YeniBildirimPenceresi> g(govde);
    // The window may ask after the form has been destroyed, so the pointer is tested first; a
    // missing form counts as unchanged.
    p->kirliIslevAyarla([g] { return g && g->_kirli(); });
    QObject::connect(p, &DpxFormPenceresi::kaydetIstendi, govde, [govde] { govde->_kaydet(); });
    // Passes the form's busy state on to the window, which shows its busy label on the main
    // button.
    QObject::connect(govde, &YeniBildirimPenceresi::mesgulDegisti, p, &DpxPencere::mesgulAyarla);
    QObject::connect(govde, &YeniBildirimPenceresi::gonderildi, p, [p](const QString &no) {
        p->mesgulAyarla(false);
        // Ends the window with the new record's number, which the wait on formPenceresiAc below
        // receives as v.
        p->bitir(no);
    });
    FormPenceresiAyari ayar{.soruMetni = QStringLiteral("Yazdığınız bildirim kaybolacak.")};
    const QVariant v = co_await formPenceresiAc(this, p, std::move(ayar));
    // An invalid value means the window closed without a confirmed send, so there is neither a
    // notice nor a reload.
    if (!ben || !v.isValid())
        co_return;
    DpxBildirimAyari bildirim{.alt = v.toString()};
    dpxBildirim(this, QStringLiteral("Bildiriminiz alındı"), bildirim);
    _yukle();
}

} // namespace tarvix
