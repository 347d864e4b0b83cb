/*
 * Takes a follow-up message with files for one support ticket, sends it and keeps it until its
 * fate is known. Typed text and picked or dropped files collect in alan_ and ekler_; gonder()
 * turns them into a body and hands it to akis_, the write flow that supplies the request id. While
 * durum_ is busy the inputs are locked. The outcome either empties the box, leaves the input with
 * an error line, or sets belirsiz_, which shows the query button and makes the next send ask
 * first. The constructor also restores a reply left open earlier. After each change of these
 * members, ekleriCiz() and durumuCiz() must run, because the widgets do not follow them by
 * themselves.
 */
#include "app/ekranlar/destek/ekran/destek_yanit_kutusu.h"

#include "app/core/tema.h"
#include "app/ekranlar/destek/ekran/destek_dosya_secici.h"
#include "app/ekranlar/destek/ekran/destek_ek_cipleri.h"
#include "app/ekranlar/destek/ekran/destek_parcalari.h"
#include "app/ekranlar/destek/veri/destek_hata.h"
#include "app/ekranlar/destek/veri/destek_kurallari.h"
#include "app/ekranlar/destek/veri/destek_repository.h"
#include "app/ekranlar/destek/veri/destek_saglayicilar.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/oturum_bekleyenleri.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/sarmali_duzen.h"

#include <QCryptographicHash>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace tarvix {

namespace {

using YanitKaydi = FormKaydi<bool, DestekHata>;

namespace P = Tema::Palet;

// Shown when the trimmed text is under 2 long and no file is attached; gonder() holds the matching
// check, so the two change together.
const QString kKisa = QStringLiteral("Mesaj çok kısa. En az 2 karakter yazın ya da dosya ekleyin.");
const QString kBelirsiz =
    QStringLiteral("Sunucudan net yanıt alınamadı; mesajınız iletilmiş olabilir. Yazışma "
                   "yenilendi — mesajınız görünmüyorsa yeniden gönderin.");

// The body the flow keeps for a reply: its text and each file by name and content hash (the bytes
// stay in the box).
Json yanitGovdesi(const QString &metin, const QList<DestekEkAdayi> &ekler) {
    // Starting from an array makes a reply without files store [] and not null. The files keep
    // their order in the box.
    Json dosyalar = Json::array();
    for (const DestekEkAdayi &e : ekler)
        dosyalar.push_back(
            {{"ad", e.ad.toStdString()},
             {"sha256", QCryptographicHash::hash(e.bayt, QCryptographicHash::Sha256).toHex().toStdString()}});
    return Json{{"mesaj", metin.toStdString()}, {"ekler", dosyalar}};
}

// The pattern is read as Latin-1, so it must stay plain ASCII; %1 takes the first colour and %2
// the second.
QString stil(const char *kalip, QRgb a, QRgb b) {
    return QString::fromLatin1(kalip).arg(Tema::stilRengi(a), Tema::stilRengi(b));
}

} // namespace

_YanitKutusu::_YanitKutusu(Kapsayici &oturum, qint64 talepId, QWidget *ust)
    : QFrame(ust), oturum_(oturum), talepId_(talepId), durum_(DpxFormDurumu::govdeIcin(this)) {
    setObjectName(QStringLiteral("destekYanit"));
    // The save's busy state locks the input while the reply goes.
    connect(durum_, &DpxFormDurumu::mesgulDegisti, this, [this] {
        // The chips are drawn again too, since their removal is switched on or off at the moment
        // they are drawn.
        ekleriCiz();
        durumuCiz();
    });
    setAcceptDrops(true);
    // With Maximum the box does not grow past its size hint, so spare height goes to its
    // neighbours.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *d = dpxDikeyDuzen(this, 8, {14, 12, 14, 12});
    alan_ = new QPlainTextEdit;
    alan_->setObjectName(QStringLiteral("destek-yanit"));
    alan_->setPlaceholderText(QStringLiteral("Eklemek istediğiniz bilgi ya da sorunuz..."));
    // Tab moves on to the next control and is not typed into the text.
    alan_->setTabChangesFocus(true);
    // Two lines at first; the conversation above keeps the room.
    alan_->setFixedHeight(alan_->fontMetrics().lineSpacing() * 3 + 14);
    // Keys go to the editor and not to this box, so Ctrl+Enter has to be caught by a filter.
    alan_->installEventFilter(this);
    connect(alan_, &QPlainTextEdit::textChanged, this, [this] {
        // Text over the limit is cut right after the edit: a paste that makes 6010 leaves the
        // first 6000. The blocker keeps setPlainText from running this handler again, and the
        // cursor is moved because setPlainText puts it at the start.
        const QString t = alan_->toPlainText();
        if (destekUzunluk(t) > kMetinSiniri) {
            const QSignalBlocker b(alan_);
            alan_->setPlainText(destekIlkKodNoktalari(t, kMetinSiniri));
            alan_->moveCursor(QTextCursor::End);
        }
        Q_EMIT kirliDegisti();
    });
    d->addWidget(alan_);

    ekAlani_ = new QWidget;
    ekDuzeni_ = new SarmaliDuzen(6, 6);
    ekAlani_->setLayout(ekDuzeni_);
    d->addWidget(ekAlani_);
    retKutusu_ = new QFrame;
    retKutusu_->setObjectName(QStringLiteral("destekRet"));
    // The rule names the frame's object name, so the label and button inside do not take the
    // border and background.
    retKutusu_->setStyleSheet(stil("#destekRet { background: %1; border: 1px solid %2; border-radius: 9px; }",
                                   P::kirmizi50, P::kirmizi200));
    auto *rd = dpxYatayDuzen(retKutusu_, -1, {10, 8, 6, 8});
    retMetni_ = new QLabel;
    retMetni_->setTextFormat(Qt::PlainText);
    retMetni_->setWordWrap(true);
    retMetni_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(P::kirmizi700)));
    rd->addWidget(retMetni_, 1);
    // Hiding drops the refusals alone; the attached files stay. ekleriCiz() is enough, because it
    // draws the refusal frame as well.
    auto *gizle = new DpxDugme({.simge = Ikon{0xf00d},
                                .eylem =
                                    [this] {
                                        retler_.clear();
                                        ekleriCiz();
                                    },
                                .ipucu = QStringLiteral("Gizle"),
                                .ic = QMargins(5, 3, 5, 3)});
    rd->addWidget(gizle, 0, Qt::AlignTop);
    d->addWidget(retKutusu_);
    mesaj_ = new DestekSerit(QString(), false);
    d->addWidget(mesaj_);

    auto *alt = new QHBoxLayout;
    dosyaEkle_ =
        new DpxDugme({.etiket = QStringLiteral("Dosya ekle"), .simge = Ikon{0xf0c6}, .eylem = [this] {
                          sec();
                      }});
    alt->addWidget(dosyaEkle_);
    auto *ipucu = new QLabel(QStringLiteral(
        "Sürükleyip bırakabilirsiniz · görsel veya PDF, en fazla 5 · 10 MB · Ctrl+Enter gönderir"));
    ipucu->setWordWrap(true);
    ipucu->setStyleSheet(QStringLiteral("font-size: 11px; color: %1;").arg(Tema::stilRengi(P::gri500)));
    alt->addWidget(ipucu, 1);
    sorgula_ = new DpxDugme({.etiket = QStringLiteral("Durumu sorgula"), .eylem = [this] {
                                 durumuSor();
                             }});
    alt->addWidget(sorgula_);
    gonder_ = new DpxDugme(
        {.etiket = QStringLiteral("Gönder"), .simge = Ikon{0xf1d8}, .birincil = true, .eylem = [this] {
             gonder();
         }});
    alt->addWidget(gonder_);
    d->addLayout(alt);

    // The read-back: the reply is there when the ticket holds a message of ours with its text
    // (for files alone, with their names) sent since the box was opened.
    const QDateTime acilis = QDateTime::currentDateTime().addSecs(-120);
    // acilis lies 120 seconds before the opening: for a box opened at 10:00:00, a message stamped
    // 09:58:00 still counts and one stamped 09:57:59 does not.
    auto geriOku = [this, acilis](QString) -> QCoro::Task<std::optional<bool>> {
        DestekRepository &repo = destekRepositoryProvider(oturum_);
        // The body is taken from the flow when the question is asked, not from the editor, whose
        // text may have changed since. akis_ is tested because this function is built before it.
        const Json govde = akis_ && akis_->govde() ? *akis_->govde() : Json::object();
        const QString metin = QString::fromStdString(govde.value("mesaj", std::string()));
        const DestekDetay detay = co_await repo.fetchDetail(talepId_);
        for (const DestekMesaj &m : detay.mesajlar) {
            // Messages from the staff or the system cannot be this reply. The stored text is
            // trimmed because gonder() sends it trimmed.
            if (m.adminMi() || m.sistemMi() || m.mesaj.trimmed() != metin)
                continue;
            // A message whose date cannot be read is accepted on its text alone.
            const std::optional<QDateTime> an = destekTarihOku(m.createdAt);
            if (!an || *an >= acilis)
                co_return true;
        }
        // Empty means "not found", which differs from a failed read: that one leaves as an
        // exception.
        co_return std::nullopt;
    };
    akis_ = std::make_unique<YazmaAkisi<bool, DestekHata>>(YazmaAkisiTemeli::Kalicilik{}, std::move(geriOku));
    if (auto dosya = oturumunBekleyenYazmalari(oturum_, QStringLiteral("destek"))) {
        // The key carries the ticket number, such as "yanit:42", so open replies of different
        // tickets do not overwrite each other.
        akis_->bekleyenDosyasiAyarla(dosya, QStringLiteral("yanit:%1").arg(talepId_));
        // A reply left open at the last visit: its text comes back and the next send asks first.
        const bool geri = akis_->bekleyeniGeriYukle([this](const Json &govde) {
            // The stored body holds names and hashes but no file bytes, so the rebuilt send
            // carries the text with an empty file list.
            const QString metin = QString::fromStdString(govde.value("mesaj", std::string()));
            return YazmaAkisi<bool, DestekHata>::Gonderim([this, metin](QString id) -> QCoro::Task<bool> {
                DestekRepository &repo = destekRepositoryProvider(oturum_);
                QList<DestekYeniEk> ekYok;
                co_await repo.reply(talepId_, metin, std::move(ekYok), std::move(id));
                co_return true;
            });
        });
        // belirsiz_ is set together with the text: it brings up the query button and makes
        // gonder() ask before sending.
        if (geri && akis_->govde()) {
            alan_->setPlainText(QString::fromStdString(akis_->govde()->value("mesaj", std::string())));
            belirsiz_ = true;
            mesajAyarla(kBelirsiz);
        }
    }
    ekleriCiz();
    // Clearing the line here without the test would wipe the notice just set for a restored reply.
    if (!belirsiz_)
        mesajAyarla({});
    durumuCiz();
}

// Deleting akis_ needs the complete YazmaAkisi, which the header merely declares.
_YanitKutusu::~_YanitKutusu() = default;

QString _YanitKutusu::mesajSatiri() const {
    // isHidden() tells whether the line itself was hidden; isVisible() would also be false while
    // the whole page is not on screen.
    return mesaj_->isHidden() ? QString() : mesaj_->metin();
}

// Spaces alone do not count as input, while a restored reply does, as its text stands in the
// editor.
bool _YanitKutusu::kirli() const {
    return !alan_->toPlainText().trimmed().isEmpty() || !ekler_.isEmpty();
}

void _YanitKutusu::mesajAyarla(const QString &metin) {
    mesaj_->metinAyarla(metin);
    mesaj_->setVisible(!metin.isEmpty());
}

void _YanitKutusu::ekleriCiz() {
    // The third argument tells whether chips may be removed now. The callback finds the file by
    // value and then redraws, so chips, limit and dirty state stay in step.
    destekEkCipleriniCiz(ekDuzeni_, ekler_, !gonderiliyor(), [this](const DestekEkAdayi &e) {
        ekler_.removeOne(e);
        ekleriCiz();
        durumuCiz();
        Q_EMIT kirliDegisti();
    });
    ekAlani_->setVisible(!ekler_.isEmpty());
    retMetni_->setText(destekRetMetni(retler_));
    retKutusu_->setVisible(!retler_.isEmpty());
}

// Everything here is derived from the busy state, belirsiz_ and the number of files. The editor
// becomes read-only and not disabled, so its text can still be selected.
void _YanitKutusu::durumuCiz() {
    alan_->setReadOnly(gonderiliyor());
    dosyaEkle_->setEnabled(!gonderiliyor() && ekler_.size() < kDestekEnFazlaEk);
    gonder_->setMesgul(gonderiliyor());
    sorgula_->setVisible(belirsiz_);
    sorgula_->setEnabled(!gonderiliyor());
    gonder_->setEtiket(gonderiliyor() ? QStringLiteral("Gönderiliyor") : QStringLiteral("Gönder"));
    setAcceptDrops(!gonderiliyor());
}

void _YanitKutusu::sec() {
    // An empty pick returns early, which keeps the refusals of the last round on view.
    const QList<DestekSecilenDosya> dosyalar = destekDosyaSec(this);
    if (dosyalar.isEmpty())
        return;
    dosyalariEkle(dosyalar);
}

void _YanitKutusu::dosyalariEkle(const QList<DestekSecilenDosya> &dosyalar) {
    // Only the free places are offered for reading: with a limit of 5 and 3 files attached, that
    // is 2. The present files go along so that both steps can compare against them.
    const QList<DestekHamDosya> ham =
        destekDosyalariOku(dosyalar, kDestekEnFazlaEk - int(ekler_.size()), ekler_);
    auto [liste, retler] = destekEkleriEkle(ekler_, ham);
    ekler_ = std::move(liste);
    // This round's refusals replace the earlier ones and do not add to them.
    retler_ = std::move(retler);
    ekleriCiz();
    durumuCiz();
    Q_EMIT kirliDegisti();
}

// The button and the key start this without waiting for it; the task runs on by itself, and the
// busy check stops a second start.
QCoro::Task<> _YanitKutusu::gonder() {
    if (gonderiliyor())
        co_return;
    const QString metin = alan_->toPlainText().trimmed();
    // "a" alone is refused, "ok" passes, and so does an empty text with one file.
    if (destekUzunluk(metin) < 2 && ekler_.isEmpty()) {
        mesajAyarla(kKisa);
        co_return;
    }
    // The box may be deleted during any wait below, so ben is checked before a member is touched
    // again.
    QPointer<_YanitKutusu> ben(this);
    if (belirsiz_) {
        const bool yeniden = co_await destekYenidenGonderilsinMi(
            this, soru_, QStringLiteral("Mesaj yeniden gönderilsin mi?"),
            QStringLiteral("Önceki gönderimde sunucudan net yanıt alınamadı; mesajınız iletilmiş olabilir. "
                           "Yazışmada görünmüyorsa yeniden gönderin — aksi hâlde aynı mesaj iki kez gider."));
        // On a "no" nothing has been changed yet: text, files and notice all stand as they were.
        if (!ben || !yeniden)
            co_return;
    }
    mesajAyarla({});
    QList<DestekYeniEk> ekler;
    for (const DestekEkAdayi &e : std::as_const(ekler_))
        ekler.append(e.yeniEk());
    // Body and send are both made from the same trimmed text and files, before the wait, so they
    // describe one and the same reply.
    const Json govde = yanitGovdesi(metin, ekler_);
    YazmaAkisi<bool, DestekHata>::Gonderim gonderim = [this, metin, ekler](QString id) -> QCoro::Task<bool> {
        DestekRepository &repo = destekRepositoryProvider(oturum_);
        co_await repo.reply(talepId_, metin, ekler, std::move(id));
        co_return true;
    };
    DestekTazeleme &tazeleme = destekTazelemeProvider(oturum_);
    // The same text and files go again under the open write's id; other input first settles it by
    // reading the ticket back. The message line says what came of it; "Durumu sorgula" reads an
    // open reply back.
    YazmaAkisi<bool, DestekHata> *akis = akis_.get();
    YanitKaydi::Yazma yazma = [akis, govde, gonderim] {
        return akis->yaz(govde, gonderim);
    };
    // No field is marked on a refusal, hence the empty reddet; the error comes back in s.hata and
    // is shown in the message line.
    YanitKaydi::Ayar ayar{
        .akis = akis, .hemenOku = false, .reddet = [](const QString &, const std::optional<DestekHata> &) {
        }};
    QCoro::Task<YanitKaydi::Sonuc> kayit = YanitKaydi::kaydet(*durum_, std::move(yazma), std::move(ayar));
    const YanitKaydi::Sonuc s = co_await std::move(kayit);
    if (!ben || s.gonderilmedi)
        co_return;
    const QString &durumHatasi = s.durumHatasi;
    const YazmaAsamasi asama = akis_->asama();
    // The order of the branches matters: an open end can carry a durumHatasi of its own, so it is
    // tested before the branch that takes any such text as "found stored".
    if (durumHatasi.isEmpty() && asama == YazmaAsamasi::basarili) {
        alan_->clear();
        ekler_.clear();
        retler_.clear();
        belirsiz_ = false;
        destekBildir(this, QStringLiteral("Mesajınız iletildi."));
        tazeleme.artir();
    } else if (asama == YazmaAsamasi::belirsiz) {
        // Text and files are left in place, ready for a resend of the same input.
        belirsiz_ = true;
        mesajAyarla(durumHatasi.isEmpty() ? kBelirsiz : durumHatasi);
        // The conversation read again shows whether the message arrived.
        tazeleme.artir();
    } else if (!durumHatasi.isEmpty()) {
        // The open reply was found stored: it is not sent again.
        belirsiz_ = false;
        alan_->clear();
        ekler_.clear();
        mesajAyarla(QStringLiteral("Önceki mesajınız iletilmiş; yazışma yenilendi."));
        tazeleme.artir();
    } else if (s.hata) {
        // A clear error settles the matter, so the query button goes; the input stays to be
        // corrected.
        belirsiz_ = false;
        mesajAyarla(destekHataMetni(std::make_exception_ptr(*s.hata)));
    }
    ekleriCiz();
    durumuCiz();
    Q_EMIT kirliDegisti();
}

QCoro::Task<> _YanitKutusu::durumuSor() {
    if (!belirsiz_ || gonderiliyor())
        co_return;
    QPointer<_YanitKutusu> ben(this);
    const YazmaSorgusu bulunan = co_await akis_->durumuSor();
    if (!ben)
        co_return;
    if (bulunan == YazmaSorgusu::tamamlandi) {
        belirsiz_ = false;
        alan_->clear();
        ekler_.clear();
        retler_.clear();
        mesajAyarla({});
        destekBildir(this, QStringLiteral("Mesajınız iletilmiş."));
        destekTazelemeProvider(oturum_).artir();
    } else if (bulunan == YazmaSorgusu::yok) {
        // belirsiz_ stays true here, so the next send still asks first.
        mesajAyarla(QStringLiteral("Mesajınız yazışmada görünmüyor; yeniden gönderebilirsiniz."));
    } else {
        mesajAyarla(QStringLiteral("Durum sorgulanamadı. Bağlantınızı kontrol edip tekrar deneyin."));
    }
    ekleriCiz();
    durumuCiz();
    Q_EMIT kirliDegisti();
}

bool _YanitKutusu::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == alan_ && olay->type() == QEvent::KeyPress) {
        const auto *tus = static_cast<QKeyEvent *>(olay);
        // Key_Return is the main key, Key_Enter the one on the keypad. Returning true swallows the
        // press, so no line break is typed.
        if ((tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) &&
            (tus->modifiers() & Qt::ControlModifier)) {
            gonder();
            return true;
        }
    }
    return QFrame::eventFilter(nesne, olay);
}

void _YanitKutusu::dragEnterEvent(QDragEnterEvent *olay) {
    // Only files, only while no dialog stands over the page.
    if (gonderiliyor() || !olay->mimeData()->hasUrls())
        return;
    // Dialog layers are looked up from the window because they are not children of this box;
    // hidden ones may exist and do not count.
    for (const DpxDiyalogKatmani *k : window()->findChildren<DpxDiyalogKatmani *>())
        if (k->isVisible())
            return;
    surukleniyor_ = true;
    setStyleSheet(stil("#destekYanit { background: %1; border: 2px solid %2; border-radius: 12px; }",
                       P::mavi50, P::mavi600));
    olay->acceptProposedAction();
}

void _YanitKutusu::dragLeaveEvent(QDragLeaveEvent *olay) {
    surukleniyor_ = false;
    setStyleSheet({});
    QFrame::dragLeaveEvent(olay);
}

void _YanitKutusu::dropEvent(QDropEvent *olay) {
    // A drop is not followed by a leave event, so the highlight has to be taken off here as well.
    surukleniyor_ = false;
    setStyleSheet({});
    const QList<DestekSecilenDosya> dosyalar = destekBirakilanDosyalar(olay->mimeData());
    if (dosyalar.isEmpty())
        return;
    olay->acceptProposedAction();
    dosyalariEkle(dosyalar);
}

} // namespace tarvix
