/*
 * Brings product measures into the ERP stock cards from a file and copies their desi to the web
 * store, through two dialogs and a card. In each dialog a flow object holds the state and talks to
 * the server, and a local ciz draws the window from it on every degisti. The flow is a child of
 * the dialog's body and ends with it. Both flows need the server's preview before they write; the
 * count written closes the window and is handed over in a shared sonuc. The card opens the upload,
 * then reads its summary again and may offer the equalising.
 */
#include "app/ekranlar/kargo/kargo_yonetim_desi.h"

#include "app/core/duz_metin.h"
#include "app/core/tema.h"
#include "app/ekranlar/kargo/kargo_yonetim_denetleyici.h"
#include "app/ekranlar/kargo/kargo_yonetim_dosya.h"
#include "app/ekranlar/kargo/kargo_yonetim_parcalari.h"
#include "app/ekranlar/ortak/api_zarf.h"
#include "app/ekranlar/ortak/az_indir_kaydet.h"
#include "app/ekranlar/ortak/az_istemci.h"
#include "app/ekranlar/ortak/istek_kimligi.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace tarvix {

namespace {

constexpr Ikon kKutu{0xf466};

QLabel *etiket(const QString &metin, QRgb renk = Tema::Palet::gri700, int piksel = 12,
               QFont::Weight agirlik = QFont::Normal) {
    return kyYazi(metin, renk, piksel, agirlik);
}

// The error line keeps its room while empty, so the dialog's buttons stay where they are when a
// message appears.
QLabel *hataSatiri(const QString &metin) {
    auto *l = etiket(metin, Tema::hata);
    l->setObjectName(QStringLiteral("kg-hata"));
    l->setMinimumHeight(l->fontMetrics().height());
    return l;
}

// Turns the server's field key into its Turkish label. A key that is not in the list is shown as
// it is, so a change to it still appears in the samples.
QString etiketAdi(const std::string &k) {
    static const std::pair<const char *, const char *> adlar[] = {
        {"en_cm", "En"},           {"boy_cm", "Boy"}, {"yukseklik_cm", "Yükseklik"},
        {"agirlik_kg", "Ağırlık"}, {"desi", "Desi"},  {"desi_manuel", "Elle desi"}};
    for (const auto &[a, e] : adlar)
        if (k == a)
            return QString::fromUtf8(e);
    return QString::fromStdString(k);
}

// Reads a number, a boolean as 1 or 0, or text with a comma or a point as the decimal mark: "2,5"
// gives 2.5. Text that is no number gives 0, and so does "1.234,5", since it becomes "1.234.5".
double oku(const Json &v) {
    if (v.is_number())
        return v.get<double>();
    if (v.is_boolean())
        return v.get<bool>() ? 1 : 0;
    bool ok = false;
    const double d = azS(v).trimmed().replace(u',', u'.').toDouble(&ok);
    return ok ? d : 0;
}

// Closes the dialog that holds w with true when the task gave a value.
template <class T>
QCoro::Task<> kapatinca(QCoro::Task<std::optional<T>> is, std::shared_ptr<std::optional<T>> sonuc,
                        std::shared_ptr<QPointer<DpxPencere>> pencere) {
    // The parameter is owned by this coroutine, so the flow's task stays alive until it ends, even
    // though the button's action drops the task returned to it.
    std::optional<T> s = co_await is;
    // Without a value the window stays open for another try. With one, sonuc is filled before the
    // close, because the code that opened the dialog reads it as soon as the dialog ends.
    if (s && *pencere) {
        *sonuc = s;
        dpxDiyalogKapat(*pencere, true);
    }
}

// A window over a flow: the primary button runs eylem (the count written, or none while the
// window stays) and closes the window with that count in sonuc.
template <class Akis>
DpxPencere *akisPenceresi(Akis *akis, QWidget *govde, const QString &baslik, const QString &mesgulEtiket,
                          QCoro::Task<std::optional<qint64>> (Akis::*eylem)(),
                          std::shared_ptr<std::optional<qint64>> sonuc) {
    // The button's action is built before the window exists, so it shares this pointer, which is
    // filled after the window is created. Being a QPointer inside, it turns null if the window
    // goes while the flow works.
    auto pencere = std::make_shared<QPointer<DpxPencere>>();
    DpxPencere::Ayar a;
    a.baslik = baslik;
    a.govde = govde;
    a.enFazlaGenislik = 720;
    // Only the first label; each dialog's ciz sets it again as the count changes.
    a.birincilEtiket = akis->birincilEtiket();
    a.mesgulEtiket = mesgulEtiket;
    a.birincilEylem = [akis, eylem, sonuc, pencere] {
        kapatinca<qint64>((akis->*eylem)(), sonuc, pencere);
    };
    auto *p = new DpxPencere(a);
    *pencere = p;
    return p;
}

// Neither a click outside nor the close button ends the window while its flow works.
template <class Akis> DpxDiyalogAyari akisBitinceKapanir(Akis *akis) {
    DpxDiyalogAyari da;
    da.disariTiklaKapatir = false;
    // A flow that is already gone also allows closing, so the window cannot be held open by a dead
    // object.
    da.kapatmaIzni = [akis = QPointer<Akis>(akis)] {
        return !akis || !akis->mesgul();
    };
    return da;
}

// Lays the widgets side by side and wraps them onto new lines when the width runs out. Adding them
// to the layout makes them children of w, so they are deleted with it when the area is cleared.
QWidget *sarmali(QList<QWidget *> ogeler) {
    auto *w = new QWidget;
    auto *d = new SarmaliDuzen(6, 6, false, w);
    for (QWidget *o : ogeler)
        d->addWidget(o);
    return w;
}

void temizle(QLayout *l) {
    dpxDuzeniBosalt(l);
}

} // namespace

// Writes one measure for the list of changes: 12.0 becomes "12", 2.5 becomes "2,5", 1.23456 is
// rounded to three places as "1,235", and null becomes a dash. "desi_manuel" is a yes or no and is
// handled before the null test, so it does not show the dash.
QString kgDesiDegeri(const std::string &anahtar, const Json &deger) {
    if (anahtar == "desi_manuel")
        return oku(deger) != 0 ? QStringLiteral("evet") : QStringLiteral("hayır");
    if (deger.is_null())
        return QStringLiteral("—");
    const double d = std::round(oku(deger) * 1000) / 1000;
    // Whole values are printed as integers; for the others the 'g' format leaves out trailing
    // zeros.
    QString s = d == std::floor(d) ? QString::number(qint64(d)) : QString::number(d, 'g', 15);
    return s.replace(u'.', u',');
}

// ---- the upload ----

KgUrunDesiAkisi::KgUrunDesiAkisi(AzIstemci &istemci, QWidget *baglam, Onay onay, QObject *ust)
    : QObject(ust), istemci_(istemci), baglam_(baglam), onay_(std::move(onay)) {}

// The number of cards the server says it would change, and 0 while there is no preview. The
// button's label and the check in uygula both rest on it, so they agree.
qint64 KgUrunDesiAkisi::guncellenecek() const {
    return durum_.onizleme ? azI(azAlan(azM(azAlan(*durum_.onizleme, "sayac")), "guncellenecek")) : 0;
}

QString KgUrunDesiAkisi::birincilEtiket() const {
    const qint64 n = guncellenecek();
    return n < 1 ? QStringLiteral("Kartlara yaz") : QStringLiteral("%1 karta yaz").arg(n);
}

// Builds one line per sample row. "fark" maps each field to a pair of old and new value, so
// {"en_cm": [10, 12.5]} on a row reads "En 10 → 12,5" after its row number, code and name.
QStringList KgUrunDesiAkisi::ornekler() const {
    QStringList l;
    if (!durum_.onizleme)
        return l;
    for (const Json &o : azL(azAlan(*durum_.onizleme, "ornek"))) {
        QStringList farklar;
        const Json fark = azM(azAlan(o, "fark"));
        for (const auto &[k, v] : fark.items()) {
            // A pair that is short or no array gives null for the part it lacks, and kgDesiDegeri
            // shows that as a dash.
            const Json eski = v.is_array() && !v.empty() ? v[0] : Json();
            const Json yeni = v.is_array() && v.size() > 1 ? v[1] : Json();
            farklar << etiketAdi(k) + u' ' + kgDesiDegeri(k, eski) + QStringLiteral(" → ") +
                           kgDesiDegeri(k, yeni);
        }
        l << azS(azAlan(o, "satir")) + QStringLiteral(" · ") + azS(azAlan(o, "kod")) + QStringLiteral(" · ") +
                 azS(azAlan(o, "ad")) + QStringLiteral(": ") + farklar.join(QStringLiteral(", "));
    }
    return l;
}

// Appears only when the samples are part of the whole: 20 samples for 150 changes give the note,
// 20 for 20 give none.
QString KgUrunDesiAkisi::ornekNotu() const {
    const qint64 n = ornekler().size();
    return n > 0 && n < guncellenecek() ? QStringLiteral("İlk %1 değişiklik gösteriliyor.").arg(n)
                                        : QString();
}

// Leaves the work to kgDosyaOnizle, which gets durum_ to work on, the size limit, the address and
// bildir for redrawing along the way. The last signal is sent only when it returns true.
QCoro::Task<> KgUrunDesiAkisi::sec() {
    const QString hedef = QStringLiteral("/kargo-yonetim/urun-desi-onizle");
    const std::function<void()> bildir = [this] {
        Q_EMIT degisti();
    };
    const bool geldi = co_await kgDosyaOnizle(this, durum_, istemci_, baglam_, kSinir, hedef, bildir);
    if (geldi)
        Q_EMIT degisti();
}

// Asks, then writes the previewed rows to the stock cards. An empty result means the window stays
// open, be it after a refusal, a missing preview or a failure; a count closes it through
// kapatinca.
QCoro::Task<std::optional<qint64>> KgUrunDesiAkisi::uygula() {
    if (durum_.mesgul)
        co_return std::nullopt;
    const qint64 n = guncellenecek();
    // Shown in the dialog's own error line, before any question is asked, when there is no preview
    // or it changes nothing.
    if (n < 1) {
        durum_.hata = QStringLiteral("Önce yazılacak değişiklik içeren bir dosya seçin.");
        Q_EMIT degisti();
        co_return std::nullopt;
    }
    QPointer<KgUrunDesiAkisi> ben(this);
    QString baslik = QStringLiteral("Stok kartlarına yazılsın mı?");
    QString dugme = QStringLiteral("Yaz");
    QString metin =
        QStringLiteral(
            "%1 stok kartının ölçü/desi bilgisi güncellenecek. Boş hücreler mevcut değerleri değiştirmez.")
            .arg(n);
    const bool evet = co_await onay_(std::move(baslik), std::move(dugme), std::move(metin));
    if (!ben || !evet)
        co_return std::nullopt;
    // Set only after the yes; from here until the reply the window refuses to close and the file
    // button is disabled.
    durum_.mesgul = true;
    Q_EMIT degisti();
    // The rows go back exactly as the server parsed them.
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = QStringLiteral("/kargo-yonetim/urun-desi-uygula"),
                      .govde = Json{{"satirlar", azAlan(*durum_.onizleme, "satirlar")}},
                      .kimlik = istekKimligi(u"kd-")};
    // Two minutes for the sending, as the whole list of parsed rows travels in a single request.
    istek.sureler.gonderim = std::chrono::milliseconds(120000);
    const ModulAktarim aktarim = istemci_.aktarim();
    std::exception_ptr hata;
    Json zarf;
    try {
        zarf = co_await aktarim.zarf(std::move(istek));
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return std::nullopt;
    // Lowered before the count is returned, because kapatinca closes the window next and the
    // closing rule says no while mesgul() holds.
    durum_.mesgul = false;
    Q_EMIT degisti();
    if (hata) {
        // A failed write goes out as a signal, which the dialog shows as a message over itself.
        // The preview is kept, so the user can press the button again.
        Q_EMIT yazilamadi(kyHataMetni(hata));
        co_return std::nullopt;
    }
    // This is the server's count and may differ from the n that was asked about. Even 0 is a value
    // and closes the window.
    co_return azI(azAlan(azM(azAlan(zarf, "data")), "yazilan"));
}

// ---- the equalising ----

KgDesiEsitleAkisi::KgDesiEsitleAkisi(AzIstemci &istemci, Onay onay, QObject *ust)
    : QObject(ust), istemci_(istemci), onay_(std::move(onay)) {}

// Reads one counter of the preview, and 0 while none is loaded, so the callers need no check of
// their own.
qint64 KgDesiEsitleAkisi::sayac(const char *ad) const {
    return onizleme_ ? azI(azAlan(azM(azAlan(*onizleme_, "sayac")), ad)) : 0;
}

// Products missing a desi in the store always count; those with a different one count only when
// the box is ticked. With 8 to fill and 5 different, it is 8 or 13.
qint64 KgDesiEsitleAkisi::adet() const {
    return sayac("doldur") + (farkli_ ? sayac("farkli") : 0);
}

QString KgDesiEsitleAkisi::birincilEtiket() const {
    const qint64 n = adet();
    return n < 1 ? QStringLiteral("Eşitle") : QStringLiteral("%1 ürünü eşitle").arg(n);
}

// Needs no new request: the preview carries both counters, and the signal redraws the label with
// the new sum.
void KgDesiEsitleAkisi::farkliAyarla(bool farkli) {
    farkli_ = farkli;
    Q_EMIT degisti();
}

// Anything but "hacimsel" becomes "ucretli". The counts depend on the source, so a change loads a
// new preview.
QCoro::Task<> KgDesiEsitleAkisi::kaynakAyarla(QString kaynak) {
    kaynak_ = kaynak == u"hacimsel" ? QStringLiteral("hacimsel") : QStringLiteral("ucretli");
    co_await yukle();
}

// Loads the preview for the chosen source. Loads may overlap when the user switches quickly: if
// load 1 answers after load 2 has started, 1 no longer equals yukleme_ and its reply is dropped,
// failure included.
QCoro::Task<> KgDesiEsitleAkisi::yukle() {
    QPointer<KgDesiEsitleAkisi> ben(this);
    const quint64 no = ++yukleme_;
    // The old preview goes at once, which brings adet() down to 0, so esitle cannot start on
    // counts that belong to another source.
    onizleme_.reset();
    hata_.clear();
    Q_EMIT degisti();
    std::exception_ptr hata;
    Json veri;
    try {
        QString yol = QStringLiteral("/kargo-yonetim/desi-esitle-onizle");
        AzSorgu sorgu{{QStringLiteral("kaynak"), kaynak_}};
        veri = co_await istemci_.get(std::move(yol), std::move(sorgu));
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben || no != yukleme_)
        co_return;
    if (hata)
        hata_ = kyHataMetni(hata);
    else
        onizleme_ = veri;
    Q_EMIT degisti();
}

// Sends the choices, the source and whether differing values are replaced, not a list of products.
// Which products are written is therefore settled by the server when the request arrives, and the
// count it returns may differ from the one in the question.
QCoro::Task<std::optional<qint64>> KgDesiEsitleAkisi::esitle() {
    if (mesgul_)
        co_return std::nullopt;
    const qint64 n = adet();
    if (n < 1) {
        hata_ = QStringLiteral("Eşitlenecek ürün yok.");
        Q_EMIT degisti();
        co_return std::nullopt;
    }
    QPointer<KgDesiEsitleAkisi> ben(this);
    QString baslik = QStringLiteral("Desiler siteye yazılsın mı?");
    QString dugme = QStringLiteral("Eşitle");
    QString metin =
        QStringLiteral("%1 ürünün sitedeki kargo desisi ERP değeriyle %2.")
            .arg(n)
            .arg(farkli_ ? QStringLiteral("doldurulacak/değiştirilecek") : QStringLiteral("doldurulacak"));
    // farkli_ also sets the danger look, since only then are existing store values overwritten.
    const bool evet = co_await onay_(std::move(baslik), std::move(dugme), std::move(metin), farkli_);
    if (!ben || !evet)
        co_return std::nullopt;
    mesgul_ = true;
    Q_EMIT degisti();
    QCoro::Task<KyYanit> gonderim =
        kyGonder(istemci_, QStringLiteral("/kargo-yonetim/desi-esitle"),
                 Json{{"kaynak", kaynak_.toStdString()}, {"farkli", farkli_ ? "1" : "0"}}, u"de-");
    KyYanit yanit = co_await gonderim;
    std::exception_ptr hata = yanit.hata;
    Json zarf = std::move(yanit.zarf);
    if (!ben)
        co_return std::nullopt;
    // Cleared on success and on failure alike, before the result goes back, so the window can
    // close or be used again.
    mesgul_ = false;
    Q_EMIT degisti();
    if (hata) {
        Q_EMIT yazilamadi(kyHataMetni(hata));
        co_return std::nullopt;
    }
    co_return azI(azAlan(azM(azAlan(zarf, "data")), "guncellenen"));
}

// ---- the dialogs ----

QCoro::Task<std::optional<qint64>> kgUrunDesiPenceresi(QWidget *baglam, AzIstemci &istemci) {
    // Watched because the dialog is opened over this widget and the flow may wait for long; a null
    // baglam ends the call before anything is built.
    QPointer<QWidget> ben(baglam);
    if (!ben)
        co_return std::nullopt;
    auto *govde = new QWidget;
    // A plain function that passes on dpxOnay's task, not a coroutine, so its captures are needed
    // only during the call. The question opens over the dialog's body and not over the page behind
    // it.
    auto onay = [govde = QPointer<QWidget>(govde)](QString b, QString d, QString m) -> QCoro::Task<bool> {
        DpxOnayAyari o;
        o.metin = std::move(m);
        return dpxOnay(govde, std::move(b), std::move(d), std::move(o));
    };
    // Owned by govde, so the flow lives as long as the dialog's content and needs no deletion
    // here.
    auto *akis = new KgUrunDesiAkisi(istemci, baglam, onay, govde);
    auto *d = dpxDikeyDuzen(govde, 10);
    d->addWidget(etiket(
        QStringLiteral("Sütunlar: Stok Kodu (ya da Barkod), En, Boy, Yükseklik (cm), Ağırlık (kg), Desi. Boş "
                       "hücre hiçbir şeyi değiştirmez. Desi yazmazsanız en × boy × yükseklik ÷ 3000 ile "
                       "hesaplanır; yazdığınız desi elle girilmiş sayılır."),
        Tema::Palet::gri600));
    auto *dosya =
        new DpxDugme({.etiket = QStringLiteral("Dosya seç (CSV / XLSX, en fazla 10 MB)"), .eylem = [akis] {
                          akis->sec();
                      }});
    dosya->setObjectName(QStringLiteral("kd-dosya"));
    auto *ad = etiket(QString());
    // Wrapping is off because ciz shortens the name in the middle to 360 pixels, which keeps the
    // file extension in sight.
    ad->setWordWrap(false);
    auto *satir = new QWidget;
    auto *s = dpxYatayDuzen(satir);
    s->addWidget(dosya);
    s->addWidget(ad, 1);
    d->addWidget(satir);
    auto *yer = new QVBoxLayout;
    yer->setSpacing(8);
    d->addLayout(yer);
    // Shared with the button's action, which fills it; it stays empty when the window is closed
    // without a write.
    auto sonuc = std::make_shared<std::optional<qint64>>();
    DpxPencere *p = akisPenceresi(akis, govde, QStringLiteral("Stok kartlarına ölçü / desi yükle"),
                                  QStringLiteral("İşleniyor"), &KgUrunDesiAkisi::uygula, sonuc);
    // Draws the whole state anew on each signal. The fixed widgets above are only updated, while
    // everything in yer is thrown away and rebuilt, so no widget inside yer may be kept for the
    // next drawing.
    const auto ciz = [p, akis, yer, ad, dosya] {
        p->mesgulAyarla(akis->mesgul());
        dosya->setEnabled(!akis->mesgul());
        ad->setText(ad->fontMetrics().elidedText(gorunenAd(akis->dosyaAdi()), Qt::ElideMiddle, 360));
        // The window makes this button itself, so it is found by its object name; without a match
        // the label is simply not updated.
        if (auto *b = p->findChild<DpxDugme *>(QStringLiteral("birincil")))
            b->setEtiket(akis->birincilEtiket());
        temizle(yer);
        yer->addWidget(hataSatiri(akis->hata()));
        // Before the first preview only the error line, possibly empty, is shown.
        if (!akis->onizleme())
            return;
        const Json sayac = azM(azAlan(*akis->onizleme(), "sayac"));
        const auto n = [&sayac](const char *k) {
            return azI(azAlan(sayac, k));
        };
        // These three badges are always there, zeros included. The ones that follow are added only
        // above zero, so that a clean file shows no warnings.
        QList<QWidget *> rozetler{
            kgRozet(QStringLiteral("%1 satır").arg(n("satir")), Tema::Palet::gri400),
            kgRozet(QStringLiteral("Güncellenecek %1").arg(n("guncellenecek")), Tema::Palet::mavi600),
            kgRozet(QStringLiteral("Aynı %1").arg(n("ayni")), Tema::Palet::gri400)};
        if (n("eslesmeyen") > 0)
            rozetler << kgRozet(QStringLiteral("Kart bulunamadı %1").arg(n("eslesmeyen")),
                                Tema::Palet::kirmizi600);
        if (n("belirsiz") > 0)
            rozetler << kgRozet(QStringLiteral("Belirsiz %1").arg(n("belirsiz")), Tema::Palet::kirmizi600);
        if (n("hatali") > 0)
            rozetler << kgRozet(QStringLiteral("Hatalı %1").arg(n("hatali")), Tema::Palet::kirmizi600);
        if (n("tekrar") > 0)
            rozetler << kgRozet(QStringLiteral("Tekrarlanan kart %1 (son satır geçerli)").arg(n("tekrar")),
                                Tema::Palet::gri400);
        yer->addWidget(sarmali(rozetler));
        QStringList hatalar;
        const Json &hl = azAlan(*akis->onizleme(), "hatalar");
        if (hl.is_array())
            for (const Json &h : hl)
                hatalar << azS(h);
        // The total comes from "hata_sayisi" and not from the length of the list, so the heading
        // can speak of more rows than are listed.
        if (!hatalar.isEmpty())
            yer->addWidget(kgHataListesi(QStringLiteral("Atlanacak satırlar"), hatalar,
                                         azI(azAlan(*akis->onizleme(), "hata_sayisi"))));
        const QStringList ornek = akis->ornekler();
        if (ornek.isEmpty())
            yer->addWidget(etiket(QStringLiteral("Değişecek kart yok."), Tema::Palet::gri500));
        else
            yer->addWidget(kgKaydirmali(ornek));
        if (const QString not_ = akis->ornekNotu(); !not_.isEmpty())
            yer->addWidget(etiket(not_, Tema::Palet::gri500));
    };
    // The window is the receiver, so the connection ends with it and ciz does not run on deleted
    // widgets.
    QObject::connect(akis, &KgUrunDesiAkisi::degisti, p, ciz);
    QObject::connect(akis, &KgUrunDesiAkisi::yazilamadi, p,
                     [p](const QString &m) { dpxHata(p, QStringLiteral("Yazılamadı"), m); });
    const DpxDiyalogAyari da = akisBitinceKapanir(akis);
    // Waits here until the window is closed. By then kapatinca has filled sonuc if the write went
    // through.
    co_await dpxDiyalogAc(ben, p, da);
    co_return *sonuc;
}

QCoro::Task<bool> kgDesiEsitlePenceresi(QWidget *baglam, AzIstemci &istemci) {
    // The same frame as the upload dialog, with the source choice in place of the file and a
    // preview that loads by itself on opening.
    QPointer<QWidget> ben(baglam);
    if (!ben)
        co_return false;
    auto *govde = new QWidget;
    auto onay = [govde = QPointer<QWidget>(govde)](QString b, QString d, QString m,
                                                   bool tehlike) -> QCoro::Task<bool> {
        DpxOnayAyari o;
        o.metin = std::move(m);
        o.tehlike = tehlike;
        return dpxOnay(govde, std::move(b), std::move(d), std::move(o));
    };
    auto *akis = new KgDesiEsitleAkisi(istemci, onay, govde);
    auto *d = dpxDikeyDuzen(govde, 10);
    d->addWidget(etiket(
        QStringLiteral("ERP'deki desi sitedeki ürünün kargo desisine yazılır. ERP'de desisi olmayan ürünün "
                       "sitedeki değerine dokunulmaz."),
        Tema::Palet::gri600));
    // Stands outside yer, so redrawing leaves the choice alone. Each new choice starts a load
    // whose task is not awaited; the outcome arrives through degisti.
    auto *kaynak = new DpxSecici<QString>(
        akis->kaynak(),
        {{QStringLiteral("ucretli"), QStringLiteral("Ücretlendirilebilir desi (desi ile kg'ın büyüğü)")},
         {QStringLiteral("hacimsel"), QStringLiteral("Yalnız hacimsel desi (en × boy × yükseklik ÷ 3000)")}},
        [akis](const QString &k) { akis->kaynakAyarla(k); });
    kaynak->setObjectName(QStringLiteral("de-kaynak"));
    auto *ks = new QWidget;
    auto *kl = dpxYatayDuzen(ks);
    kl->addWidget(etiket(QStringLiteral("Kaynak"), Tema::Palet::gri700, 12, QFont::Bold));
    kl->addWidget(kaynak, 1);
    d->addWidget(ks);
    auto *yer = new QVBoxLayout;
    yer->setSpacing(8);
    d->addLayout(yer);
    auto sonuc = std::make_shared<std::optional<qint64>>();
    DpxPencere *p = akisPenceresi(akis, govde, QStringLiteral("Ürün desilerini siteye eşitle"),
                                  QStringLiteral("Eşitleniyor"), &KgDesiEsitleAkisi::esitle, sonuc);
    const auto ciz = [p, akis, yer] {
        p->mesgulAyarla(akis->mesgul());
        if (auto *b = p->findChild<DpxDugme *>(QStringLiteral("birincil")))
            b->setEtiket(akis->birincilEtiket());
        temizle(yer);
        yer->addWidget(hataSatiri(akis->hata()));
        // No preview and no error means a load is running, so the spinner turns; no preview with
        // an error leaves just the error line. A preview and an error can also stand together, as
        // when there was nothing to equalise.
        if (!akis->onizleme()) {
            if (akis->hata().isEmpty())
                yer->addWidget(DpxDonenSimge::halka(), 0, Qt::AlignHCenter);
            return;
        }
        const auto n = [akis](const char *k) {
            return akis->sayac(k);
        };
        QList<QWidget *> rozetler{
            kgRozet(QStringLiteral("Sitede %1 aktif ürün").arg(n("site")), Tema::Palet::gri400),
            kgRozet(QStringLiteral("ERP ile eşleşen %1").arg(n("eslesen")), Tema::Palet::gri400),
            kgRozet(QStringLiteral("Doldurulacak %1").arg(n("doldur")), Tema::Palet::mavi600),
            kgRozet(QStringLiteral("Sitede farklı %1").arg(n("farkli")), Tema::Palet::amber600),
            kgRozet(QStringLiteral("Aynı %1").arg(n("ayni")), Tema::Palet::gri400),
            kgRozet(QStringLiteral("ERP'de desi yok %1").arg(n("erp_yok")), Tema::Palet::kirmizi600)};
        if (n("eslesmeyen") > 0)
            rozetler << kgRozet(QStringLiteral("ERP'de eşleşmesi yok %1").arg(n("eslesmeyen")),
                                Tema::Palet::gri400);
        yer->addWidget(sarmali(rozetler));
        if (n("farkli") > 0) {
            // The box is made anew with each drawing, so its tick is taken from the flow, which
            // holds the real state. It is offered only when there are differing products.
            auto *k = new DpxOnayKutusu(
                akis->farkliDa(),
                QStringLiteral("Sitede farklı olan %1 ürünü de ERP değeriyle değiştir").arg(n("farkli")), {},
                [akis](bool v) { akis->farkliAyarla(v); });
            k->setObjectName(QStringLiteral("de-farkli"));
            yer->addWidget(k);
        }
        QStringList satirlar;
        const Json ornek = azM(azAlan(*akis->onizleme(), "ornek"));
        // Adds one group of samples to satirlar, and nothing at all, not even the heading, when
        // the group is empty. The two flags choose the values shown: with both set a line reads
        // like "#7 Masa · sitede 2 · ERP 3".
        const auto liste = [&](const char *ad, const QString &baslik, bool site, bool erp) {
            const QList<Json> l = azL(azAlan(ornek, ad));
            if (l.isEmpty())
                return;
            satirlar << baslik;
            for (const Json &o : l) {
                // A missing value and an empty one look the same to the user, a dash.
                const auto deger = [](const Json &v) {
                    return v.is_null() || azS(v).isEmpty() ? QStringLiteral("—") : azS(v);
                };
                QString s = QStringLiteral("#") + azS(azAlan(o, "id")) + u' ' + azS(azAlan(o, "ad"));
                if (site)
                    s += QStringLiteral(" · sitede ") + deger(azAlan(o, "site"));
                if (erp)
                    s += QStringLiteral(" · ERP ") + deger(azAlan(o, "erp"));
                satirlar << s;
            }
        };
        // Products to fill show only the ERP value they will get, those without a desi in the ERP
        // only the store's value, and differing ones show both for comparison.
        liste("doldur", QStringLiteral("Doldurulacak (ilk 15)"), false, true);
        liste("farkli", QStringLiteral("Sitede farklı (ilk 15)"), true, true);
        liste("erp_yok", QStringLiteral("ERP'de desi yok (ilk 15)"), true, false);
        if (!satirlar.isEmpty())
            yer->addWidget(kgKaydirmali(satirlar));
    };
    QObject::connect(akis, &KgDesiEsitleAkisi::degisti, p, ciz);
    QObject::connect(akis, &KgDesiEsitleAkisi::yazilamadi, p,
                     [p](const QString &m) { dpxHata(p, QStringLiteral("Eşitlenemedi"), m); });
    // Must come after the connections: yukle emits degisti before its first wait, and that signal
    // makes the first drawing with the spinner.
    akis->yukle();
    const DpxDiyalogAyari da = akisBitinceKapanir(akis);
    co_await dpxDiyalogAc(ben, p, da);
    // The widget under the dialog may have gone while it was open, so the toast is shown only if
    // it still stands.
    if (*sonuc && ben)
        dpxBildirim(ben, QStringLiteral("%1 ürünün desisi siteye yazıldı").arg(**sonuc));
    // Tells whether a write succeeded, not whether it changed something: a count of 0 is true as
    // well.
    co_return sonuc->has_value();
}

// ---- the card ----

KgUrunDesiKarti::KgUrunDesiKarti(AzIstemci &istemci, bool yazabilir, std::function<void()> esitle,
                                 QWidget *ust)
    : QWidget(ust), istemci_(istemci), yazabilir_(yazabilir), esitle_(std::move(esitle)) {
    setObjectName(QStringLiteral("kd-kart"));
    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, 8, {16, 12, 16, 14});
    d->addWidget(etiket(
        QStringLiteral(
            "Sitede kargo ücreti ürün desisine göre hesaplanır. Eksikleri Excel ile toplu girin, sonra "
            "\"Ürün desilerini eşitle\" ile siteye gönderin."),
        Tema::Palet::gri500));
    ozetSatiri_ = etiket(QString(), Tema::Palet::gri900, 13, QFont::Bold);
    ozetSatiri_->setObjectName(QStringLiteral("kd-ozet"));
    // Hidden until the first summary arrives, so no empty line is seen meanwhile.
    ozetSatiri_->hide();
    d->addWidget(ozetSatiri_);
    QPointer<KgUrunDesiKarti> ben(this);
    auto *kapsam =
        new DpxSecici<QString>(kapsam_,
                               {{QStringLiteral("eksik"), QStringLiteral("Eksikler")},
                                {QStringLiteral("site"), QStringLiteral("Siteye bağlı tüm ürünler")},
                                {QStringLiteral("tum"), QStringLiteral("Tüm stok kartları")}},
                               [ben](const QString &k) {
                                   // Choosing only stores the scope; it is used at the next
                                   // download. An empty choice falls back to "eksik".
                                   if (ben)
                                       ben->kapsam_ = k.isEmpty() ? QStringLiteral("eksik") : k;
                               });
    kapsam->setObjectName(QStringLiteral("kd-kapsam"));
    kapsam->setFixedWidth(240);
    indir_ = new DpxDugme({.etiket = QStringLiteral("Listeyi indir"), .eylem = [ben] {
                               if (ben)
                                   ben->sablon();
                           }});
    indir_->setObjectName(QStringLiteral("kd-sablon"));
    yukle_ = new DpxDugme({.etiket = QStringLiteral("Excel / CSV yükle"), .birincil = true, .eylem = [ben] {
                               if (ben)
                                   ben->yukleme();
                           }});
    yukle_->setObjectName(QStringLiteral("kd-yukle"));
    dugmeler_ = new QWidget;
    auto *s = dpxYatayDuzen(dugmeler_, 8);
    s->addWidget(kapsam);
    s->addWidget(indir_);
    s->addWidget(yukle_);
    s->addStretch(1);
    d->addWidget(dugmeler_);
    auto *dis = dpxDikeyDuzen(this);
    dis->addWidget(new DpxKart(new DpxKartBasligi(kKutu, QColor::fromRgba(Tema::birincil),
                                                  QStringLiteral("Ürün desileri (ERP stok kartları)")),
                               govde, QMargins(0, 0, 0, 12)));
    // Puts the buttons into their right state at once, since the summary may come late or not at
    // all.
    ciz();
    ozetiYukle();
}

// Lets the page pass on a changed right to write or a new action without building the card again,
// which keeps the chosen scope and the summary. An empty esitle means no offer to equalise after
// an upload.
void KgUrunDesiKarti::ayarla(bool yazabilir, std::function<void()> esitle) {
    yazabilir_ = yazabilir;
    esitle_ = std::move(esitle);
    ciz();
}

// With 80 linked products, 70 filled and 10 missing, the line reads "Siteye bağlı 80 ürün ·
// desi/kg dolu 70 · eksik 10". With none linked it falls back to the counts over all stock cards.
// Without a summary only the buttons are updated.
void KgUrunDesiKarti::ciz() {
    yukle_->setVisible(yazabilir_);
    indir_->setEnabled(!indiriliyor_);
    if (!ozet_)
        return;
    const auto n = [this](const char *k) {
        return azI(azAlan(*ozet_, k));
    };
    ozetSatiri_->setText(n("sitede") < 1
                             ? QStringLiteral("Stok kartı %1 · desi/kg dolu %2 (siteye bağlı ürün yok)")
                                   .arg(n("toplam"))
                                   .arg(n("dolu"))
                             : QStringLiteral("Siteye bağlı %1 ürün · desi/kg dolu %2 · %3")
                                   .arg(n("sitede"))
                                   .arg(n("sitede_dolu"))
                                   .arg(n("sitede_eksik") < 1
                                            ? QStringLiteral("eksik yok")
                                            : QStringLiteral("eksik %1").arg(n("sitede_eksik"))));
    ozetSatiri_->show();
}

// Called on building the card and again after an upload. The check after the wait stands before
// the first use of a member, and the catch block uses none, so a card closed meanwhile is not
// touched.
QCoro::Task<> KgUrunDesiKarti::ozetiYukle() {
    QPointer<KgUrunDesiKarti> ben(this);
    try {
        QString yol = QStringLiteral("/kargo-yonetim/urun-desi-ozet");
        const Json o = co_await istemci_.get(std::move(yol));
        if (!ben)
            co_return;
        ozet_ = o;
        ciz();
    } catch (...) {
        // A failed summary is silent: the line stays as it was.
    }
}

QCoro::Task<> KgUrunDesiKarti::sablon() {
    // Keeps a second download from starting while one runs; ciz disables the button by the same
    // flag.
    if (indiriliyor_)
        co_return;
    QPointer<KgUrunDesiKarti> ben(this);
    indiriliyor_ = true;
    ciz();
    std::exception_ptr hata;
    std::optional<QString> yol;
    try {
        QString hedef = QStringLiteral("/kargo-yonetim/urun-desi-sablon");
        AzSorgu sorgu{{QStringLiteral("kapsam"), kapsam_}};
        // Named after the scope, for example "urun-desileri-eksik.csv". Name and query both take
        // kapsam_ before the wait, so a choice changed during the download cannot make them
        // disagree.
        QString ad = QStringLiteral("urun-desileri-") + kapsam_ + QStringLiteral(".csv");
        yol = co_await azIndirVeKaydet(istemci_, std::move(hedef), std::move(sorgu), std::move(ad), this);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    indiriliyor_ = false;
    ciz();
    // Three endings: a failure is shown, a saved path is named in the toast, and neither of them
    // means there is nothing to report.
    if (hata)
        dpxHata(this, QStringLiteral("Şablon indirilemedi"), kyHataMetni(hata));
    else if (yol)
        dpxBildirim(this, QStringLiteral("Şablon kaydedildi"), {.alt = *yol});
}

// Opens the upload dialog and, after a write, reads the summary before speaking, so the card
// already shows the new counts behind the message.
QCoro::Task<> KgUrunDesiKarti::yukleme() {
    QPointer<KgUrunDesiKarti> ben(this);
    const std::optional<qint64> n = co_await kgUrunDesiPenceresi(this, istemci_);
    if (!ben || !n)
        co_return;
    co_await ozetiYukle();
    if (!ben)
        co_return;
    const QString baslik = QStringLiteral("%1 stok kartı güncellendi").arg(*n);
    // Without an action to equalise, a toast reports the result; with one, the same text becomes
    // the title of the question.
    if (!esitle_) {
        dpxBildirim(this, baslik);
        co_return;
    }
    // Copied before the wait, because ayarla may replace esitle_ while the question is open; the
    // action called is the one that stood when it was asked.
    const auto esitle = esitle_;
    DpxOnayAyari o;
    o.metin = QStringLiteral("Yeni desiler sitedeki ürünlere de eşitlensin mi?");
    QString b = baslik;
    QString dugme = QStringLiteral("Siteye eşitle");
    const bool evet = co_await dpxOnay(this, std::move(b), std::move(dugme), std::move(o));
    if (ben && evet)
        esitle();
}

} // namespace tarvix
