/*
 * Holds a post's advanced Instagram settings and builds the panel that edits them.
 * DjGelismisAlanlar is the shared model; the post type decides which of its fields are counted,
 * checked and sent, while the others keep their text. DijitalGelismisAlanlarPaneli fills its rows
 * from the model and rebuilds them when guncelle brings another type, open state or read-only
 * state. Text edits travel from the input to metinAyarla, whose degisti signal refreshes the count
 * of filled fields; the two flags are plain members, so the panel refreshes the count itself after
 * writing them. Call dogrula before govde, because the body shortens long name lists without a
 * message.
 */
#include "app/ekranlar/dijital/gonderi/dijital_gelismis_alanlar.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/gonderi/dj_stil.h"
#include "app/kit/dpx_duzen.h"

#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/ikon_etiketi.h"

#include <nlohmann/json.hpp>

#include <QEvent>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

namespace tarvix {

namespace {

std::string s8(const QString &s) {
    return s.toStdString();
}

// Joins at most n entries; a shorter list is joined whole and an empty one gives an empty string.
QString ilkleri(const QStringList &l, int n, const QString &ayrac) {
    return l.mid(0, n).join(ayrac);
}

QLabel *griNot(const QString &metin, QWidget *ust = nullptr) {
    auto *l = new QLabel(metin, ust);
    l->setWordWrap(true);
    l->setStyleSheet(djStil(QStringLiteral("color:{gri500};font-size:11.5px;")));
    return l;
}

// The count of names under a name-list field, red above its maximum.
class Sayac : public QWidget {
public:
    Sayac(QLineEdit *alan, int enCok, const QString &aciklama, QWidget *ust = nullptr)
        : QWidget(ust), enCok_(enCok), sayi_(new QLabel(this)) {
        setObjectName(QStringLiteral("djSayac"));
        auto *s = dpxYatayDuzen(this, -1, {0, 2, 0, 0});
        s->addWidget(griNot(aciklama), 1);
        s->addWidget(sayi_);
        sayi_->setObjectName(QStringLiteral("djSayacSayisi"));
        // textChanged reports later edits only, so the text already in the field has to be counted
        // once here.
        goster(alan->text());
        QObject::connect(alan, &QLineEdit::textChanged, this, [this](const QString &m) { goster(m); });
    }

private:
    void goster(const QString &metin) {
        // Counts with the same splitter that dogrula and govde use, so the figure agrees with what
        // is checked and sent: "@ali, , veli" counts as 2.
        const int n = int(DjGelismisAlanlar::adlar(metin).size());
        sayi_->setText(QStringLiteral("%1 / %2").arg(n).arg(enCok_));
        // The limit itself is still allowed: 20 / 20 stays grey and 21 / 20 turns red.
        sayi_->setStyleSheet(n > enCok_ ? djStil(QStringLiteral("color:{kirmizi600};font-size:11.5px;"))
                                        : djStil(QStringLiteral("color:{gri500};font-size:11.5px;")));
    }
    int enCok_;
    QLabel *sayi_;
};

} // namespace

// Stores a text and announces it. An unchanged text returns early, so an input that writes back
// what the model already holds triggers no refresh.
void DjGelismisAlanlar::metinAyarla(Alan a, const QString &metin) {
    if (metinler_[a] == metin)
        return;
    metinler_[a] = metin;
    Q_EMIT degisti();
}

// These four tests are the single source of which field belongs to which type; the count, the
// body, the check and the panel all ask them, so a change here reaches all four.
bool DjGelismisAlanlar::altMetinVar(const QString &tur) {
    return tur == u"post";
}
bool DjGelismisAlanlar::etiketVar(const QString &tur) {
    return tur == u"post" || tur == u"reels";
}
// Written as an exclusion: any type other than "story" has a location, including one the other
// tests do not know.
bool DjGelismisAlanlar::konumVar(const QString &tur) {
    return tur != u"story";
}
bool DjGelismisAlanlar::reelsAlanlari(const QString &tur) {
    return tur == u"reels";
}

// Splits on commas and strips blanks and leading @ signs, so "@@ali , ,veli" gives "ali" and
// "veli". The second trim handles "@ ali", where removing the sign leaves a space in front. Empty
// parts are dropped; duplicates are kept and count towards the limits.
QStringList DjGelismisAlanlar::adlar(const QString &metin) {
    static const QRegularExpression baslangic(QStringLiteral("^@+"));
    QStringList l;
    for (const QString &parca : metin.split(u',')) {
        const QString ad = parca.trimmed().remove(baslangic).trimmed();
        if (!ad.isEmpty())
            l << ad;
    }
    return l;
}

// Counts what a reader sees as characters, not UTF-16 units: an emoji stored as several units
// counts once. The finder returns -1 past the end, which stops the loop, and an empty text gives
// 0.
int DjGelismisAlanlar::karakterSayisi(const QString &metin) {
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, metin);
    int n = 0;
    while (f.toNextBoundary() > 0)
        ++n;
    return n;
}

// Each condition adds 0 or 1, and a field outside the type adds nothing, even if it still holds
// text from another type. A reel with a cover address and feed sharing switched off gives 2; a
// story gives 0.
int DjGelismisAlanlar::doluSayisi(const QString &tur) const {
    int n = 0;
    n += altMetinVar(tur) && !metin(altMetin).trimmed().isEmpty();
    n += etiketVar(tur) && !adlar(metin(kisiEtiketleri)).isEmpty();
    n += konumVar(tur) && !metin(konumKimligi).trimmed().isEmpty();
    // Sharing to the feed is the default, so it is switching it off that counts as a setting.
    n += reelsAlanlari(tur) && !akistaDaPaylas;
    n += reelsAlanlari(tur) && !adlar(metin(ortakCalisanlar)).isEmpty();
    n += reelsAlanlari(tur) && !metin(kapakAdresi).trimmed().isEmpty();
    n += konumVar(tur) && hikayeOlarakDa;
    return n;
}

// Writes every key for every type. Fields that do not belong to the type get a neutral value
// instead of the stored text, so a cover typed for a reel is not sent once the type is changed to
// a post.
Json DjGelismisAlanlar::govde(const QString &tur) const {
    const bool reels = reelsAlanlari(tur);
    Json g = Json::object();
    g["alt_text"] = altMetinVar(tur) ? s8(metin(altMetin).trimmed()) : std::string();
    // The cut at 20 names mirrors the limit in dogrula, and names are rejoined from the parsed
    // list, so the @ signs and blanks the user typed are gone.
    g["user_tags"] =
        etiketVar(tur) ? s8(ilkleri(adlar(metin(kisiEtiketleri)), 20, QStringLiteral(","))) : std::string();
    g["location_id"] = konumVar(tur) ? s8(metin(konumKimligi).trimmed()) : std::string();
    g["cover_url"] = reels ? s8(metin(kapakAdresi).trimmed()) : std::string();
    // Types without this option report 1, the model's default, while a reel reports the user's
    // choice. Flags go out as the numbers 1 and 0, not as JSON booleans.
    g["share_to_feed"] = reels ? (akistaDaPaylas ? 1 : 0) : 1;
    g["collaborators"] =
        reels ? s8(ilkleri(adlar(metin(ortakCalisanlar)), 3, QStringLiteral(","))) : std::string();
    g["also_story"] = konumVar(tur) ? (hikayeOlarakDa ? 1 : 0) : 0;
    return g;
}

// Returns the message of the first rule that fails, or nullopt when all pass. Fields outside the
// type are skipped, so leftover text the user cannot see does not block a post. Empty fields pass
// because each of them is optional.
std::optional<QString> DjGelismisAlanlar::dogrula(const QString &tur) const {
    static const QRegularExpression rakamlar(QStringLiteral("^[0-9]+$"));
    if (altMetinVar(tur) && karakterSayisi(metin(altMetin).trimmed()) > 1000)
        return QStringLiteral("Alt metin en fazla 1000 karakter olabilir.");
    if (etiketVar(tur) && adlar(metin(kisiEtiketleri)).size() > 20)
        return QStringLiteral("En fazla 20 kişi etiketlenebilir.");
    const QString konum = metin(konumKimligi).trimmed();
    if (konumVar(tur) && !konum.isEmpty() && !rakamlar.match(konum).hasMatch())
        return QStringLiteral("Konum kimliği yalnız rakamlardan oluşur (Facebook konum sayfasının kimliği).");
    if (reelsAlanlari(tur)) {
        const QString kapak = metin(kapakAdresi).trimmed();
        if (!kapak.isEmpty()) {
            // A public https address of a host: the platform fetches it itself.
            const QUrl u(kapak, QUrl::StrictMode);
            if (!kapak.toLower().startsWith(QLatin1String("https://")) || !u.isValid() || u.host().isEmpty())
                return QStringLiteral("Kapak görseli adresi https:// ile başlamalı ve herkese açık olmalı.");
        }
        if (adlar(metin(ortakCalisanlar)).size() > 3)
            return QStringLiteral("En fazla 3 ortak çalışan eklenebilir.");
    }
    return std::nullopt;
}

// Fills the model from a stored post. It writes the members directly rather than through
// metinAyarla, so listeners get one signal after everything is in place and never see a
// half-filled model. Names joined with ", " are split back to the same list by adlar.
void DjGelismisAlanlar::doldur(const DjGonderiParametreleri &p) {
    metinler_[altMetin] = p.altText;
    metinler_[kisiEtiketleri] = p.userTags.join(QStringLiteral(", "));
    metinler_[konumKimligi] = p.locationId;
    metinler_[kapakAdresi] = p.coverUrl;
    metinler_[ortakCalisanlar] = p.collaborators.join(QStringLiteral(", "));
    akistaDaPaylas = p.shareToFeed;
    hikayeOlarakDa = p.alsoStory;
    Q_EMIT degisti();
}

void DjGelismisAlanlar::temizle() {
    for (QString &m : metinler_)
        m.clear();
    // Both flags return to their defaults, so a cleared model counts as 0 filled fields.
    akistaDaPaylas = true;
    hikayeOlarakDa = false;
    Q_EMIT degisti();
}

void djGirdiSusu(QPlainTextEdit *alan, const QString &ipucu, bool saltOkunur) {
    alan->setPlaceholderText(ipucu);
    alan->setReadOnly(saltOkunur);
    // Read-only alone would still let the field take the focus by click or Tab; NoFocus prevents
    // both.
    alan->setFocusPolicy(saltOkunur ? Qt::NoFocus : Qt::StrongFocus);
    // The colours for %1 and %2 need their own djStil calls, because the outer call has already
    // run by the time arg inserts them.
    alan->setStyleSheet(
        djStil(QStringLiteral(
                   "QPlainTextEdit{background:%1;color:%2;border:1px solid {gri200};border-radius:8px;"
                   "padding:4px 6px;font-size:13px;}"
                   "QPlainTextEdit:focus{border:1px solid {mavi300};}"))
            .arg(saltOkunur ? djStil(QStringLiteral("{gri50}")) : djStil(QStringLiteral("{beyaz}")),
                 saltOkunur ? djStil(QStringLiteral("{gri500}")) : djStil(QStringLiteral("{gri900}"))));
}

DjSinirliGirdi::DjSinirliGirdi(Ayar ayar, QWidget *ust)
    : QWidget(ust), ayar_(std::move(ayar)), alan_(new QPlainTextEdit(this)), sayac_(new QLabel(this)) {
    // Keeps the maximum at or above the minimum, so the heights below cannot contradict each
    // other: a minimum of 3 lines with a maximum of 1 gives 3. The single-line test further down
    // uses this corrected value.
    ayar_.enCokSatir = std::max(ayar_.enCokSatir, ayar_.enAzSatir);
    auto *d = dpxDikeyDuzen(this, 2);
    d->addWidget(alan_);
    d->addWidget(sayac_, 0, Qt::AlignRight);
    sayac_->setObjectName(QStringLiteral("djSinirliSayac"));
    alan_->setPlainText(ayar_.metin.left(ayar_.sinir));
    if (ayar_.enCokSatir == 1)
        alan_->setLineWrapMode(QPlainTextEdit::NoWrap);
    djGirdiSusu(alan_, ayar_.ipucu, ayar_.saltOkunur);
    const int satir = QFontMetrics(alan_->font()).lineSpacing();
    // Measured after the style is applied, since the font size comes from it. With a line spacing
    // of 16, 2 to 5 lines give a height between 46 and 94.
    alan_->setMinimumHeight(satir * ayar_.enAzSatir + 14);
    alan_->setMaximumHeight(satir * ayar_.enCokSatir + 14);
    // Connected only after the starting text is set, so setting it does not run degisti. The
    // explicit call at the end of the constructor does the first pass, which fills the counter and
    // also hands the starting text to degisince.
    connect(alan_, &QPlainTextEdit::textChanged, this, &DjSinirliGirdi::degisti);
    if (ayar_.otomatikOdak && !ayar_.saltOkunur)
        alan_->setFocus();
    degisti();
}

QString DjSinirliGirdi::metin() const {
    return alan_->toPlainText();
}

// Runs on each text change: it flattens line breaks in a single-line field, cuts at the limit,
// then updates the counter and reports the result.
void DjSinirliGirdi::degisti() {
    // setPlainText below emits textChanged and re-enters this method; the flag makes that inner
    // call return, so one edit reports one final text.
    if (kesiyor_)
        return;
    QString m = alan_->toPlainText();
    // A pasted or typed line break becomes a space in a single-line field, so "a\nb" turns into "a
    // b".
    if (ayar_.enCokSatir == 1 && m.contains(u'\n')) {
        m.replace(u'\n', u' ');
        kesiyor_ = true;
        alan_->setPlainText(m);
        kesiyor_ = false;
    }
    if (DjGelismisAlanlar::karakterSayisi(m) > ayar_.sinir) {
        // Cut at the limit's grapheme boundary, never inside a character.
        QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, m);
        // n counts characters while yer holds the matching position in the string. With a limit of
        // 3, "abcde" stops at n = 3 and yer = 3, leaving "abc"; characters of several units make
        // yer larger than n.
        int n = 0, yer = 0;
        while (n < ayar_.sinir && (yer = int(f.toNextBoundary())) > 0)
            ++n;
        m = m.left(yer);
        kesiyor_ = true;
        alan_->setPlainText(m);
        // setPlainText puts the cursor at the start, so it is moved to the end to let typing
        // continue there.
        QTextCursor c = alan_->textCursor();
        c.movePosition(QTextCursor::End);
        alan_->setTextCursor(c);
        kesiyor_ = false;
    }
    const int n = DjGelismisAlanlar::karakterSayisi(m);
    sayac_->setText(QStringLiteral("%1 / %2").arg(n).arg(ayar_.sinir));
    // The text can no longer exceed the limit here, so the colour changes on reaching it, at 1000
    // / 1000 for example.
    sayac_->setStyleSheet(n >= ayar_.sinir ? djStil(QStringLiteral("color:{amber600};font-size:11px;"))
                                           : djStil(QStringLiteral("color:{gri400};font-size:11px;")));
    // Passes on the flattened and cut text, so the receiver does not get more than the field
    // shows.
    if (ayar_.degisince)
        ayar_.degisince(m);
}

// Builds the permanent header only; the body appears with the first guncelle call that opens the
// panel. The model must be a live object, since it is connected here and read without a null check
// later.
DijitalGelismisAlanlarPaneli::DijitalGelismisAlanlarPaneli(DjGelismisAlanlar *alanlar,
                                                           std::function<void(bool)> acikDegisti,
                                                           QWidget *ust)
    : QWidget(ust), alanlar_(alanlar), acikDegisti_(std::move(acikDegisti)), baslik_(new QWidget(this)),
      dolu_(new QLabel(baslik_)), ok_(new QLabel(baslik_)), dizi_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("djGelismisPanel"));
    // A plain QWidget subclass does not paint a style sheet's background and border without this
    // attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(djStil(QStringLiteral(
        "#djGelismisPanel{border:1px solid {gri200};border-radius:10px;background:{beyaz};}")));
    dizi_->setContentsMargins(12, 8, 12, 10);
    dizi_->setSpacing(8);
    auto *b = dpxYatayDuzen(baslik_, 8);
    b->addWidget(new IkonEtiketi(Ikon{0xf1de}, 13, QColor::fromRgba(Tema::Palet::gri600)));
    auto *t = new QLabel(QStringLiteral("Gelişmiş Instagram ayarları"));
    t->setStyleSheet(djStil(QStringLiteral("font-weight:600;color:{gri900};")));
    b->addWidget(t);
    dolu_->setObjectName(QStringLiteral("djGelismisDolu"));
    dolu_->setStyleSheet(
        djStil(QStringLiteral("background:{mor100};color:{mor700};border-radius:8px;padding:1px 8px;"
                              "font-size:11px;font-weight:600;")));
    b->addWidget(dolu_);
    b->addStretch(1);
    QLabel *yalniz = griNot(QStringLiteral("Yalnız Instagram'da geçerli"));
    yalniz->setWordWrap(false);
    b->addWidget(yalniz);
    ok_->setStyleSheet(djStil(QStringLiteral("color:{gri500};")));
    b->addWidget(ok_);
    baslik_->setCursor(Qt::PointingHandCursor);
    // The header is a plain widget without a clicked signal, so its mouse releases are caught in
    // eventFilter.
    baslik_->installEventFilter(this);
    dizi_->addWidget(baslik_);
    connect(alanlar_, &DjGelismisAlanlar::degisti, this, &DijitalGelismisAlanlarPaneli::piliGuncelle);
}

bool DijitalGelismisAlanlarPaneli::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == baslik_ && olay->type() == QEvent::MouseButtonRelease) {
        if (acikDegisti_) {
            // The panel does not flip its own state: it asks for the opposite one, and the owner
            // answers through guncelle. Calling a copy keeps the function alive even if the
            // callback replaces it or destroys the panel, and no member is touched afterwards.
            const auto f = acikDegisti_;
            f(!acik_);
        }
        return true;
    }
    return QWidget::eventFilter(nesne, olay);
}

// Safe to call repeatedly: unchanged arguments return early and keep the existing inputs, with
// their cursor and focus. kurulu_ lets the first call through even when its arguments equal the
// members' initial values.
void DijitalGelismisAlanlarPaneli::guncelle(const QString &tur, bool acik, bool saltOkunur) {
    if (kurulu_ && tur == tur_ && acik == acik_ && saltOkunur == saltOkunur_)
        return;
    tur_ = tur;
    acik_ = acik;
    saltOkunur_ = saltOkunur;
    kurulu_ = true;
    ok_->setText(acik_ ? QStringLiteral("▴") : QStringLiteral("▾"));
    govdeyiKur();
    piliGuncelle();
}

// Counts for the current type, so the figure also changes when only the type does. At 0 the pill
// is hidden rather than showing "0 dolu".
void DijitalGelismisAlanlarPaneli::piliGuncelle() {
    const int n = alanlar_->doluSayisi(tur_);
    dolu_->setVisible(n > 0);
    dolu_->setText(QStringLiteral("%1 dolu").arg(n));
}

// Lists the object names of the body's direct children in creation order. The separator line
// matches none of the three types and is skipped, and labels nested inside a field, such as the
// counters, are not reached. A closed panel gives an empty list.
QStringList DijitalGelismisAlanlarPaneli::satirlar() const {
    QStringList l;
    if (!govde_)
        return l;
    for (QObject *c : govde_->children()) {
        if (auto *a = qobject_cast<DpxAlan *>(c))
            l << a->objectName();
        else if (auto *k = qobject_cast<DpxOnayKutusu *>(c))
            l << k->objectName();
        else if (auto *n = qobject_cast<QLabel *>(c))
            l << n->objectName();
    }
    return l;
}

void DijitalGelismisAlanlarPaneli::govdeyiKur() {
    // Deletion is deferred because a rebuild can begin while a widget in the old body is still
    // handling an event. Hiding it takes it off the screen at once, and clearing the pointer keeps
    // satirlar from reading the outgoing body.
    if (govde_) {
        govde_->hide();
        govde_->deleteLater();
        govde_ = nullptr;
    }
    if (!acik_)
        return;
    govde_ = new QWidget(this);
    govde_->setObjectName(QStringLiteral("djGelismisGovde"));
    auto *d = dpxDikeyDuzen(govde_, 8, {0, 6, 0, 0});
    auto *cizgi = new QFrame(govde_);
    cizgi->setFrameShape(QFrame::HLine);
    cizgi->setStyleSheet(djStil(QStringLiteral("color:{gri200};")));
    d->addWidget(cizgi);
    // A story uses none of these fields, so the body ends with a note and no inputs are created.
    if (tur_ == u"story") {
        auto *n = griNot(QStringLiteral("Hikayede gelişmiş alan kullanılmaz."), govde_);
        n->setObjectName(QStringLiteral("hikayeNotu"));
        d->addWidget(n);
        dizi_->addWidget(govde_);
        return;
    }
    // The callbacks below live in the widgets and may run after the model is gone; the QPointer is
    // then null and the write is skipped.
    QPointer<DjGelismisAlanlar> model(alanlar_);
    const auto satirGirdisi = [&](DjGelismisAlanlar::Alan alan, const QString &ipucu, bool esAralikli) {
        auto *g = new DpxGirdi({.metin = alanlar_->metin(alan),
                                .ipucu = ipucu,
                                .saltOkunur = saltOkunur_,
                                .esAralikli = esAralikli,
                                .degisti = [model, alan](const QString &m) {
                                    if (model)
                                        model->metinAyarla(alan, m);
                                }});
        return g;
    };
    // Wraps an input in a labelled field and appends it. The object name is what satirlar reports,
    // so renaming one changes that list.
    const auto alanEkle = [&](const char *ad, const QString &etiket, QWidget *girdi, const QString &ipucu) {
        auto *a = new DpxAlan(etiket, false, girdi, ipucu, govde_);
        a->setObjectName(QLatin1String(ad));
        d->addWidget(a);
        return a;
    };
    const auto kutuEkle = [&](const char *ad, const QString &etiket, const QString &alt, bool deger,
                              std::function<void(bool)> yaz) {
        auto *k = new DpxOnayKutusu(deger, etiket, alt, {}, govde_);
        k->setObjectName(QLatin1String(ad));
        // A read-only box is dimmed and disabled, and no callback is attached, so it cannot write
        // to the model.
        if (saltOkunur_) {
            auto *e = new QGraphicsOpacityEffect(k);
            e->setOpacity(0.6);
            k->setGraphicsEffect(e);
            k->setEnabled(false);
        } else {
            QPointer<DijitalGelismisAlanlarPaneli> ben(this);
            // The flag is written first and the count refreshed after it, since writing a flag
            // sends no degisti. The panel is checked in between because it may have been destroyed
            // by then.
            k->setDegisti([ben, yaz](bool v) {
                yaz(v);
                if (ben)
                    ben->piliGuncelle();
            });
        }
        d->addWidget(k);
    };
    if (DjGelismisAlanlar::altMetinVar(tur_)) {
        // The limit of 1000 matches the one in dogrula. Building this input reports its starting
        // text at once, but metinAyarla ignores it when the model already holds the same text.
        auto *g = new DjSinirliGirdi({.metin = alanlar_->metin(DjGelismisAlanlar::altMetin),
                                      .sinir = 1000,
                                      .ipucu = QStringLiteral("Görselde ne olduğunu kısaca anlatın"),
                                      .enAzSatir = 2,
                                      .enCokSatir = 5,
                                      .saltOkunur = saltOkunur_,
                                      .degisince = [model](const QString &m) {
                                          if (model)
                                              model->metinAyarla(DjGelismisAlanlar::altMetin, m);
                                      }});
        alanEkle("altMetin", QStringLiteral("Alt metin"), g,
                 QStringLiteral("Görme engelli kullanıcılar için görselin kısa açıklaması."));
    }
    if (DjGelismisAlanlar::etiketVar(tur_)) {
        // alanEkle takes a single widget, so the input and its counter are grouped in one. The
        // counter listens to the inner line edit, and its 20 must stay equal to the limit in
        // dogrula and govde.
        auto *kutu = new QWidget;
        auto *k = dpxDikeyDuzen(kutu, 0);
        DpxGirdi *g =
            satirGirdisi(DjGelismisAlanlar::kisiEtiketleri, QStringLiteral("kullanici1, kullanici2"), false);
        k->addWidget(g);
        k->addWidget(new Sayac(g->alan(), 20, QStringLiteral("Virgülle ayırın, en fazla 20 kişi")));
        alanEkle("kisiEtiketleri", QStringLiteral("Kişi etiketleri"), kutu, {});
    }
    if (DjGelismisAlanlar::konumVar(tur_))
        alanEkle("konumKimligi", QStringLiteral("Konum kimliği"),
                 satirGirdisi(DjGelismisAlanlar::konumKimligi, QStringLiteral("Konum sayfası kimliği"), true),
                 QStringLiteral("Facebook konum sayfasının sayısal kimliği (ör. 110224982335624)."));
    if (DjGelismisAlanlar::reelsAlanlari(tur_)) {
        alanEkle("kapakAdresi", QStringLiteral("Kapak görseli adresi"),
                 satirGirdisi(DjGelismisAlanlar::kapakAdresi, QStringLiteral("https://…"), false),
                 QStringLiteral("Boş bırakılırsa videonun ilk karesi kullanılır."));
        // Shows the stored flag; unticking it raises the filled count by one, as doluSayisi counts
        // the switched-off state.
        kutuEkle("akistaDaPaylas", QStringLiteral("Akışta da paylaş"),
                 QStringLiteral("Reels profil ızgarasında ve akışta da görünür."), alanlar_->akistaDaPaylas,
                 [model](bool v) {
                     if (model)
                         model->akistaDaPaylas = v;
                 });
        auto *kutu = new QWidget;
        auto *k = dpxDikeyDuzen(kutu, 0);
        DpxGirdi *g =
            satirGirdisi(DjGelismisAlanlar::ortakCalisanlar, QStringLiteral("kullanici1, kullanici2"), false);
        k->addWidget(g);
        // The 3 here is for display; dogrula refuses a longer list and govde cuts it to the same
        // number.
        k->addWidget(new Sayac(g->alan(), 3,
                               QStringLiteral("En fazla 3 hesap; davet kabul edilince ortak gönderi olur")));
        alanEkle("ortakCalisanlar", QStringLiteral("Ortak çalışanlar"), kutu, {});
    }
    // Tested apart from the reels block because a post offers this box as well; it comes after the
    // type's own fields.
    if (DjGelismisAlanlar::konumVar(tur_))
        kutuEkle("hikayeOlarakDa", QStringLiteral("Hikaye olarak da paylaş"),
                 QStringLiteral("Yayından sonra aynı görsel hesabın hikayesinde de paylaşılır."),
                 alanlar_->hikayeOlarakDa, [model](bool v) {
                     if (model)
                         model->hikayeOlarakDa = v;
                 });
    auto *son = griNot(
        QStringLiteral(
            "Bu alanlar yalnız Instagram'da geçerli; Facebook ve LinkedIn hesapları bunları yok sayar."),
        govde_);
    son->setObjectName(QStringLiteral("instagramNotu"));
    d->addWidget(son);
    dizi_->addWidget(govde_);
}

} // namespace tarvix
