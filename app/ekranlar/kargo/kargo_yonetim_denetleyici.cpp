/*
 * Keeps a shipping price table in step with the server: it loads the table and the store's
 * settings, holds typed prices as pending text, and sends changes. yukle fills tablo_ and
 * siteDurumu_; column, row and price writes pass through yaz, which posts by mesgulGonder and
 * kyGonder and takes over the table in the reply. Store settings go through siteYaz, which reads
 * everything again instead. The running requests share mesgulSayisi_, and whoever raises it lowers
 * it once. Coroutines that use members after a wait first check a QPointer, since the controller
 * may be gone by then.
 */
#include "app/ekranlar/kargo/kargo_yonetim_denetleyici.h"

#include "app/ekranlar/ortak/api_zarf.h"
#include "app/ekranlar/ortak/az_istemci.h"
#include "app/ekranlar/ortak/istek_kimligi.h"
#include "app/ekranlar/ortak/modul_hatasi.h"
#include "app/tarvix_shared/core/api/api_hatasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/kit/dpx_sayi.h"

#include <QPointer>

#include <cmath>

namespace tarvix {

// Rethrowing is how the stored exception's type is found again. Only an ApiException whose message
// is more than blanks speaks for itself; a null pointer, another type or a blank message falls
// through to the fixed text. The trimming is for the test only, the message is returned as it
// came.
QString kyHataMetni(std::exception_ptr hata) {
    try {
        if (hata)
            std::rethrow_exception(hata);
    } catch (const ApiException &e) {
        if (!e.message().trimmed().isEmpty())
            return e.message();
    } catch (...) {
    }
    return KargoYonetimDenetleyici::kGenelHata;
}

// A failure comes back as a value in hata, so callers run the same lines after the wait whether
// the post worked or not, and can lower their busy count in one place. onEk is a view and is read
// before the first wait, so it need only live for the call; yol and govde are taken by value
// because they are moved into the request.
QCoro::Task<KyYanit> kyGonder(const AzIstemci &istemci, QString yol, Json govde, QStringView onEk) {
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = std::move(yol),
                      .govde = std::move(govde),
                      .kimlik = istekKimligi(onEk)};
    // Held in the coroutine's own frame, so the object stays alive while the post is awaited.
    const ModulAktarim aktarim = istemci.aktarim();
    KyYanit y;
    try {
        y.zarf = co_await aktarim.zarf(std::move(istek));
    } catch (...) {
        y.hata = std::current_exception();
    }
    co_return y;
}

KargoYonetimDenetleyici::KargoYonetimDenetleyici(AzIstemci &istemci, Sorular sorular, QObject *ust)
    : QObject(ust), istemci_(istemci), sorular_(std::move(sorular)) {}

// Rows added here show up only once a table is loaded: without tablo_ the list is empty even if
// ekDesiler_ is not.
QList<int> KargoYonetimDenetleyici::satirlar() const {
    return tablo_ ? tablo_->satirlar(ekDesiler_) : QList<int>();
}

// No value means the cell has no pending edit; an empty string is a pending edit, a cell the user
// cleared. Callers must keep the two apart.
std::optional<QString> KargoYonetimDenetleyici::bekleyen(const QString &anahtar) const {
    for (const auto &[a, m] : bekleyen_)
        if (a == anahtar)
            return m;
    return std::nullopt;
}

QString KargoYonetimDenetleyici::kaydetMetni() const {
    return bekleyen_.isEmpty() ? QStringLiteral("Kaydet")
                               : QStringLiteral("Kaydet (%1)").arg(bekleyen_.size());
}

// Stops at the first match, which is enough because hucreYazildi keeps one entry per key. No
// signal is sent from here; the caller emits bekleyenDegisti once it is done.
void KargoYonetimDenetleyici::bekleyenSil(const QString &anahtar) {
    for (qsizetype i = 0; i < bekleyen_.size(); ++i)
        if (bekleyen_.at(i).first == anahtar) {
            bekleyen_.removeAt(i);
            return;
        }
}

// Compares texts, not amounts. With a server text of "100", typing "120" adds a pending edit,
// typing "130" changes that same entry, and typing "100" again removes it. Before a table is
// loaded there is nothing to compare with, so the text is ignored.
void KargoYonetimDenetleyici::hucreYazildi(const QString &kod, int desi, const QString &metin) {
    if (!tablo_)
        return;
    const QString anahtar = kyHucreAnahtari(kod, desi);
    const QString sunucu = kySunucuDegeri(tablo_->hucre(kod, desi));
    const std::optional<QString> onceki = bekleyen(anahtar);
    if (metin == sunucu) {
        if (!onceki)
            return;
        bekleyenSil(anahtar);
    } else {
        // An optional without a value equals no text, so this returns only when the very same text
        // is already pending and no signal is due.
        if (onceki == metin)
            return;
        bool vardi = false;
        for (auto &[a, m] : bekleyen_)
            if (a == anahtar) {
                // Overwritten in place, so the entry keeps the position of its first typing.
                m = metin;
                vardi = true;
            }
        if (!vardi)
            bekleyen_.append({anahtar, metin});
    }
    Q_EMIT bekleyenDegisti();
}

// Reads the table first and the store's document second, in one try block. If the second read
// fails, the new table stays and yuklemeHatasi_ is set beside it; if the first fails, the second
// is not sent and the old table stays on screen.
QCoro::Task<> KargoYonetimDenetleyici::yukle() {
    QPointer<KargoYonetimDenetleyici> ben(this);
    yukleniyor_ = true;
    yuklemeHatasi_.clear();
    Q_EMIT degisti();
    // Taken before the wait. If it is 4 here and a write raises yazmaNo_ to 5 during the read, the
    // table that arrives is dropped, while the store's document is still read and kept.
    const quint64 no = yazmaNo_;
    std::exception_ptr hata;
    try {
        QString yol = QStringLiteral("/kargo-yonetim");
        const Json t = co_await istemci_.get(std::move(yol));
        if (!ben)
            co_return;
        // A table write sent while this read ran answers with a newer table than this one.
        if (no == yazmaNo_) {
            tablo_ = KyTablo::fromJson(t);
            ++surum_;
        }
        QString siteYolu = QStringLiteral("/kargo-yonetim/site");
        const Json s = co_await istemci_.get(std::move(siteYolu));
        if (!ben)
            co_return;
        siteDurumu_ = s;
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    if (hata)
        yuklemeHatasi_ = kyHataMetni(hata);
    yukleniyor_ = false;
    Q_EMIT degisti();
}

// The table write has succeeded by the time this runs, so basari leads in both toasts. The second
// line appears when the reply has a filled "site" part whose "ok" is not exactly true; a missing
// "ok" there counts as a failure too.
void KargoYonetimDenetleyici::sonucuUygula(const Json &veri, const QString &basari) {
    const Json site = azM(azAlan(veri, "site"));
    if (!site.empty() && azAlan(site, "ok") != true)
        sorular_.bildirim(basari, QStringLiteral("Siteye yansıtılamadı: ") + azS(azAlan(site, "mesaj")),
                          true);
    else
        sorular_.bildirim(basari, QString(), false);
}

// Numbers the write when it is sent, not when it is answered. Say writes 1 and 2 are under way and
// 2 is answered first: uygulananNo_ becomes 2, and when reply 1 arrives, 1 > 2 is false and its
// older table is left out. A failure is shown here, so callers only need to stop on an empty
// result.
QCoro::Task<std::optional<Json>> KargoYonetimDenetleyici::yaz(QString yol, Json govde, QString basari) {
    QPointer<KargoYonetimDenetleyici> ben(this);
    const quint64 no = ++yazmaNo_;
    QCoro::Task<KyYanit> gonderim = mesgulGonder(std::move(yol), std::move(govde));
    KyYanit yanit = co_await gonderim;
    std::exception_ptr hata = yanit.hata;
    Json zarf = std::move(yanit.zarf);
    if (!ben)
        co_return std::nullopt;
    // Pairs with the increment in mesgulGonder. The flag stays set while another counted request
    // is still running.
    mesgul_ = --mesgulSayisi_ > 0;
    if (hata) {
        // Set afresh on each failure, and only a ModulHatasi can turn it on. kaydet reads it after
        // an empty result to tell an open outcome from a plain refusal.
        sonYazmaBelirsiz_ = false;
        try {
            std::rethrow_exception(hata);
        } catch (const ModulHatasi &e) {
            sonYazmaBelirsiz_ = e.belirsiz();
        } catch (...) {
        }
        Q_EMIT degisti();
        sorular_.hata(QStringLiteral("İşlem yapılamadı"), kyHataMetni(hata));
        // The write may have been carried out (a column added, a row deleted, prices pulled): the
        // table is read back, so the screen shows what the server holds rather than the old table.
        if (sonYazmaBelirsiz_) {
            auto okuma = yukle();
            co_await std::move(okuma);
        }
        co_return std::nullopt;
    }
    const Json veri = azM(azAlan(zarf, "data"));
    const Json &yeni = azAlan(veri, "tablo");
    // The right to write is taken from the reply's "yazabilir" beside the table, and counts as no
    // when it is missing. surum_ goes up with the table so that the grid is laid out again.
    if (yeni.is_object() && no > uygulananNo_) {
        uygulananNo_ = no;
        tablo_ = KyTablo::fromJson(yeni).copyWith(azAlan(veri, "yazabilir") == true);
        ++surum_;
    }
    Q_EMIT degisti();
    sonucuUygula(veri, basari);
    // Returned even when its table was too old to be applied, so the caller can still see what its
    // own write stored.
    co_return veri;
}

// Saves all pending prices in one request or none: the first unreadable text stops the save before
// anything is sent. After the write, each sent price is checked against the server's table and
// only the confirmed ones leave bekleyen_.
QCoro::Task<> KargoYonetimDenetleyici::kaydet() {
    if (bekleyen_.isEmpty() || mesgul_)
        co_return;
    QPointer<KargoYonetimDenetleyici> ben(this);
    Json hucreler = Json::array();
    QList<std::pair<QString, QString>> gonderilen;
    QList<std::tuple<QString, int, double>> degerler;
    QStringList noktalilar;
    for (const auto &[anahtar, metin] : bekleyen_) {
        // The key is split at its last bar: "abc|12" gives kod "abc" and desi 12, and a bar inside
        // kod would stay part of it.
        const qsizetype ayrac = anahtar.lastIndexOf(u'|');
        const QString kod = anahtar.left(ayrac);
        const int desi = anahtar.mid(ayrac + 1).toInt();
        const std::optional<double> t = kyFiyatOku(metin);
        if (!t) {
            sorular_.hata(QStringLiteral("Geçersiz fiyat"),
                          QStringLiteral("%1 desi: \"%2\"").arg(desi).arg(metin));
            co_return;
        }
        if (kyNoktaliKurus(metin))
            noktalilar << QStringLiteral("%1 desi: \"%2\" → %3").arg(desi).arg(metin, azPara(*t));
        hucreler.push_back(Json{{"sutun", kod.toStdString()}, {"desi", desi}, {"toplam", *t}});
        gonderilen.append({anahtar, metin});
        degerler.append({kod, desi, *t});
    }
    if (hucreler.empty())
        co_return;
    // "12.50" is read with its point as thousands; the user may have meant the decimals, so what
    // goes is shown and asked first. Without a yes nothing is sent and the edits stay.
    if (!noktalilar.isEmpty()) {
        // Calling an unset std::function throws, so without a question to ask the save ends here
        // and the edits stay pending.
        if (!sorular_.onay)
            co_return;
        QString baslik = QStringLiteral("Noktalı fiyat doğru mu?");
        QString dugme = QStringLiteral("Böyle kaydet");
        QString metin = noktalilar.join(u'\n') +
                        QStringLiteral("\n\nNokta binlik ayırıcı sayılır. Kuruşu kastettiyseniz vazgeçip "
                                       "virgülle yazın (12,50).");
        const bool evet =
            co_await sorular_.onay(std::move(baslik), std::move(dugme), std::move(metin), false);
        if (!ben || !evet)
            co_return;
        // Typed on while the question was open: the save starts again from the new texts.
        if (bekleyen_ != gonderilen || mesgul_)
            co_return;
    }
    // Counted now because hucreler is moved into the request body just below.
    const int n = int(hucreler.size());
    QString yol = QStringLiteral("/kargo-yonetim/hucre");
    Json govde{{"hucreler", std::move(hucreler)}};
    QString basari = QStringLiteral("%1 hücre kaydedildi").arg(n);
    const std::optional<Json> veri = co_await yaz(std::move(yol), std::move(govde), std::move(basari));
    if (!ben || !tablo_)
        co_return;
    std::optional<KyTablo> gelen;
    if (veri) {
        // Taken from this write's own reply and not from tablo_, which may already hold the table
        // of a later write.
        gelen = KyTablo::fromJson(azAlan(*veri, "tablo"));
    } else if (sonYazmaBelirsiz_) {
        // The write may have been carried out: yaz has read the table back, and what it holds at
        // the typed price was saved.
        if (!yuklemeHatasi_.isEmpty())
            co_return;
        gelen = tablo_;
    } else {
        co_return;
    }
    // Only what the server's table now holds at the typed price leaves the pending edits: after
    // a failure, or for a cell the reply does not carry, the typed price stays pending and bold.
    bool degisti = false;
    for (qsizetype i = 0; i < gonderilen.size(); ++i) {
        // degerler and gonderilen were filled in the same loop pass, so the same index means the
        // same cell in both.
        const auto &[kod, desi, t] = degerler.at(i);
        const std::optional<KyHucre> h = gelen->hucre(kod, desi);
        // Prices count as equal below half a hundredth: a typed 12.50 against a stored 12.504
        // differs by 0.004 and is saved, against 12.51 it differs by 0.01 and stays pending.
        if (!h || std::abs(h->t - t) >= 0.005)
            continue;
        // Typed again while the write ran: the newer text is still to be saved.
        if (bekleyen(gonderilen.at(i).first) != gonderilen.at(i).second)
            continue;
        bekleyenSil(gonderilen.at(i).first);
        degisti = true;
    }
    if (degisti)
        Q_EMIT bekleyenDegisti();
}

// Folds "refused" and "controller gone" into one false, so a caller that gets true may go on using
// members without a check of its own.
QCoro::Task<bool> KargoYonetimDenetleyici::onayla(QString baslik, QString dugme, QString metin,
                                                  bool tehlike) {
    QPointer<KargoYonetimDenetleyici> ben(this);
    const bool evet = co_await sorular_.onay(std::move(baslik), std::move(dugme), std::move(metin), tehlike);
    co_return evet &&ben;
}

// A cancelled question and a blank answer both end here with nothing sent. The new column appears
// through the table in the reply.
QCoro::Task<> KargoYonetimDenetleyici::sutunEkle() {
    QPointer<KargoYonetimDenetleyici> ben(this);
    QString baslik = QStringLiteral("Yeni kargo sütunu");
    QString ipucu = QStringLiteral("Kargo adı");
    const std::optional<QString> ad = co_await sorular_.sor(std::move(baslik), std::move(ipucu));
    if (!ben || !ad || ad->trimmed().isEmpty())
        co_return;
    auto yazma = yaz(QStringLiteral("/kargo-yonetim/sutun-ekle"), Json{{"ad", ad->trimmed().toStdString()}},
                     QStringLiteral("Sütun eklendi"));
    co_await yazma;
}

// Runs one action on one column. An unknown kod or islem sends nothing, and neither does "sil" for
// a column whose geliverden() is true.
QCoro::Task<> KargoYonetimDenetleyici::sutunIslem(QString kod, QString islem) {
    if (!tablo_)
        co_return;
    const KySutun *s = tablo_->sutun(kod);
    if (!s)
        co_return;
    // Copied because s comes out of tablo_, and a load or write that finishes during a wait
    // replaces that table.
    const KySutun sutun = *s;
    QPointer<KargoYonetimDenetleyici> ben(this);
    const std::string k = kod.toStdString();
    if (islem == u"sitede") {
        // A toggle: it sends the opposite of the state in the table, as 0 or 1, and the toast text
        // is chosen from the old state. "aktif" below works the same way.
        auto yazma =
            yaz(QStringLiteral("/kargo-yonetim/sutun-guncelle"),
                Json{{"sutun", k}, {"sitede", sutun.sitede ? 0 : 1}},
                sutun.sitede ? QStringLiteral("Siteden kaldırıldı") : QStringLiteral("Sitede sunuluyor"));
        co_await yazma;
    } else if (islem == u"ad") {
        QString baslik = QStringLiteral("Kargo adı");
        QString ipucu = sutun.ad;
        const std::optional<QString> ad = co_await sorular_.sor(std::move(baslik), std::move(ipucu));
        if (!ben || !ad || ad->trimmed().isEmpty())
            co_return;
        auto yazma =
            yaz(QStringLiteral("/kargo-yonetim/sutun-guncelle"),
                Json{{"sutun", k}, {"ad", ad->trimmed().toStdString()}}, QStringLiteral("Ad güncellendi"));
        co_await yazma;
    } else if (islem == u"kilit") {
        auto yazma = yaz(QStringLiteral("/kargo-yonetim/kilit-ac"), Json{{"sutun", k}},
                         QStringLiteral("Kilitler açıldı"));
        co_await yazma;
    } else if (islem == u"aktif") {
        auto yazma =
            yaz(QStringLiteral("/kargo-yonetim/sutun-guncelle"),
                Json{{"sutun", k}, {"aktif", sutun.aktif ? 0 : 1}},
                sutun.aktif ? QStringLiteral("Sütun gizlendi") : QStringLiteral("Sütun gösteriliyor"));
        co_await yazma;
    } else if (islem == u"sil" && !sutun.geliverden()) {
        QCoro::Task<bool> soru = onayla(
            sutun.ad + QStringLiteral(" silinsin mi?"), QStringLiteral("Sil"),
            QStringLiteral("Geliver sütunu silinmez, gizlenir; elle eklenen sütun fiyatlarıyla silinir."),
            true);
        if (!co_await std::move(soru))
            co_return;
        auto yazma = yaz(QStringLiteral("/kargo-yonetim/sutun-sil"), Json{{"sutun", k}},
                         QStringLiteral("Sütun silindi"));
        co_await yazma;
    }
}

// The new row exists only in ekDesiler_; nothing is sent until a price typed in it is saved.
// surum_ is raised because the grid gains a row.
QCoro::Task<> KargoYonetimDenetleyici::desiEkle() {
    QPointer<KargoYonetimDenetleyici> ben(this);
    QString baslik = QStringLiteral("Yeni desi satırı");
    QString ipucu = QStringLiteral("Desi (1-1000)");
    const std::optional<QString> cevap = co_await sorular_.sor(std::move(baslik), std::move(ipucu));
    if (!ben || !cevap)
        co_return;
    const std::optional<int> desi = kyDesiOku(*cevap);
    if (!desi) {
        sorular_.hata(QStringLiteral("Desi 1 ile 1000 arasında olmalı."), QString());
        co_return;
    }
    // A row that is already there, added here or held by the table, is left as it is without a
    // message.
    if (ekDesiler_.contains(*desi) || (tablo_ && tablo_->desiler().contains(*desi)))
        co_return;
    ekDesiler_.insert(*desi);
    ++surum_;
    Q_EMIT degisti();
}

// After the yes, the local traces of the row go first and the request is sent last; the row in the
// table itself goes with the table in the reply.
QCoro::Task<> KargoYonetimDenetleyici::satirSil(int desi) {
    QCoro::Task<bool> soru =
        onayla(QStringLiteral("%1 desi satırı silinsin mi?").arg(desi), QStringLiteral("Sil"),
               QStringLiteral("Bu desideki tüm kargo fiyatları silinir."), true);
    if (!co_await std::move(soru))
        co_return;
    ekDesiler_.remove(desi);
    ++surum_;
    // The row's pending prices go with it.
    const QString son = u'|' + QString::number(desi);
    // Runs backwards because removeAt shifts the later entries down; going forwards would skip the
    // one after each removal.
    for (qsizetype i = bekleyen_.size() - 1; i >= 0; --i)
        if (bekleyen_.at(i).first.endsWith(son))
            bekleyen_.removeAt(i);
    Q_EMIT degisti();
    auto yazma = yaz(QStringLiteral("/kargo-yonetim/satir-sil"), Json{{"desi", desi}},
                     QStringLiteral("Satır silindi"));
    co_await yazma;
}

// Sends an empty object, as the request has no settings. The new prices arrive through yaz, and
// the pending edits are not touched.
QCoro::Task<> KargoYonetimDenetleyici::geliverCek() {
    QCoro::Task<bool> soru = onayla(
        QStringLiteral("Geliver'dan fiyatlar çekilsin mi?"), QStringLiteral("Çek"),
        QStringLiteral(
            "Kilitli (elle girilmiş) hücreler korunur. Sitede sunulan kargolar güncel fiyatla yansır."),
        false);
    if (!co_await std::move(soru))
        co_return;
    auto yazma =
        yaz(QStringLiteral("/kargo-yonetim/geliver-cek"), Json::object(), QStringLiteral("Fiyatlar çekildi"));
    co_await yazma;
}

// A trial calculation that writes nothing, so it neither counts as busy nor takes a write number.
// A failure leaves the result of the trial before it on screen.
QCoro::Task<> KargoYonetimDenetleyici::dene(QString metin) {
    // The kit's one reader, the point before one or two digits the decimal point as the trial has
    // always read "12.5".
    DpxSayiKurali kural = DpxSayiKurali::miktar(2, {}, 1e6);
    kural.nokta = DpxNokta::ondalik;
    const DpxSayiOkumasi okuma = dpxSayiCoz(metin, kural);
    // A readable zero is refused too. The reader's own explanation is added only for text that is
    // neither blank nor readable.
    if (!okuma.tamam() || !(okuma.deger > 0)) {
        sorular_.hata(QStringLiteral("Geçerli bir desi girin."),
                      okuma.tamam() || okuma.bos() ? QString() : okuma.hata);
        co_return;
    }
    const double desi = okuma.deger;
    QPointer<KargoYonetimDenetleyici> ben(this);
    std::exception_ptr hata;
    Json veri;
    try {
        HttpGovde govde = Json{{"desi", desi}};
        QString yol = QStringLiteral("/kargo-yonetim/dene");
        const Json zarf = co_await istemci_.postZarf(std::move(yol), std::move(govde));
        veri = azM(azAlan(zarf, "data"));
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    if (hata) {
        sorular_.hata(QStringLiteral("Hesaplanamadı"), kyHataMetni(hata));
        co_return;
    }
    denemeSonucu_ = veri;
    Q_EMIT degisti();
}

// Counts itself busy by hand, since it downloads and does not pass through mesgulGonder. An empty
// result without a failure ends without a message.
QCoro::Task<> KargoYonetimDenetleyici::disaAktar() {
    if (mesgul_)
        co_return;
    QPointer<KargoYonetimDenetleyici> ben(this);
    ++mesgulSayisi_;
    mesgul_ = true;
    Q_EMIT degisti();
    std::exception_ptr hata;
    std::optional<QString> kaydedilen;
    try {
        QString yol = QStringLiteral("/kargo-yonetim/disa-aktar");
        QString ad = QStringLiteral("kargo-desi-fiyatlari.csv");
        AzSorgu sorgu;
        kaydedilen = co_await azIndirVeKaydet(istemci_, std::move(yol), std::move(sorgu), std::move(ad),
                                              sorular_.baglam, sorular_.kayitYeri);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    mesgul_ = --mesgulSayisi_ > 0;
    Q_EMIT degisti();
    if (hata)
        sorular_.hata(QStringLiteral("Dışa aktarılamadı"), kyHataMetni(hata));
    else if (kaydedilen)
        sorular_.bildirim(QStringLiteral("Tablo kaydedildi"), *kaydedilen, false);
}

// Refused while edits are pending, because the import replaces the very table those texts are
// compared with.
QCoro::Task<> KargoYonetimDenetleyici::iceAktar() {
    if (!bekleyen_.isEmpty()) {
        sorular_.hata(QStringLiteral("Kaydedilmemiş değişiklik var"),
                      QStringLiteral("İçe aktarmadan önce hücreleri kaydedin."));
        co_return;
    }
    if (!sorular_.iceAktar)
        co_return;
    QPointer<KargoYonetimDenetleyici> ben(this);
    // An import whose answer was lost may have made its columns: the table is read back at
    // once, as after any open table write, so the screen behind the dialog shows them.
    std::function<void()> belirsizde = [ben] {
        // A QCoro task starts at once and runs on after its Task object is dropped, so the reading
        // needs no one to await it.
        if (ben)
            ben->yukle();
    };
    const std::optional<Json> sonuc = co_await sorular_.iceAktar(std::move(belirsizde));
    if (!ben || !sonuc)
        co_return;
    const Json &yeni = azAlan(*sonuc, "tablo");
    if (yeni.is_object()) {
        // The import did not go through yaz, so it takes its number here. Raising yazmaNo_ makes a
        // yukle still under way drop its table, and raising uygulananNo_ shuts out late replies to
        // writes sent earlier.
        uygulananNo_ = ++yazmaNo_;
        tablo_ = KyTablo::fromJson(yeni).copyWith(azAlan(*sonuc, "yazabilir") == true);
        ++surum_;
    }
    Q_EMIT degisti();
    sonucuUygula(*sonuc, QStringLiteral("%1 hücre aktarıldı").arg(azI(azAlan(*sonuc, "kaydedilen"))));
}

// The dialog reports only whether it wrote, not a new table, so the page is read again after a
// yes.
QCoro::Task<> KargoYonetimDenetleyici::desiEsitle() {
    if (!sorular_.desiEsitle)
        co_return;
    QPointer<KargoYonetimDenetleyici> ben(this);
    const bool yazildi = co_await sorular_.desiEsitle();
    if (ben && yazildi)
        co_await yukle();
}

// Raises the count before the post, and the task runs up to its first wait within the call, so
// mesgul() is already true when the caller starts waiting. Lowering is left to the caller, which
// must first check that the controller still exists.
QCoro::Task<KyYanit> KargoYonetimDenetleyici::mesgulGonder(QString yol, Json govde) {
    ++mesgulSayisi_;
    mesgul_ = true;
    Q_EMIT degisti();
    QCoro::Task<KyYanit> gonderim = kyGonder(istemci_, std::move(yol), std::move(govde), u"ky-");
    co_return co_await gonderim;
}

// Takes no table write number and looks for no table in the reply; the closing yukle brings the
// new state of both documents. On a failure nothing is read again.
QCoro::Task<> KargoYonetimDenetleyici::siteYaz(QString yol, Json govde) {
    QPointer<KargoYonetimDenetleyici> ben(this);
    QCoro::Task<KyYanit> gonderim = mesgulGonder(std::move(yol), std::move(govde));
    KyYanit yanit = co_await gonderim;
    std::exception_ptr hata = yanit.hata;
    if (!ben)
        co_return;
    mesgul_ = --mesgulSayisi_ > 0;
    Q_EMIT degisti();
    if (hata) {
        sorular_.hata(QStringLiteral("Siteye gönderilemedi"), kyHataMetni(hata));
        co_return;
    }
    sorular_.bildirim(QStringLiteral("Siteye gönderildi"), QString(), false);
    co_await yukle();
}

// Switching off is the choice asked in the danger look, hence !ac. The setting travels as the text
// "1" or "0", not as a boolean.
QCoro::Task<> KargoYonetimDenetleyici::desiSistemi(bool ac) {
    if (!yazabilir() || mesgul_)
        co_return;
    QCoro::Task<bool> soru = onayla(ac ? QStringLiteral("Desi sistemi açılsın mı?")
                                       : QStringLiteral("Desi sistemi kapatılsın mı?"),
                                    ac ? QStringLiteral("Aç") : QStringLiteral("Kapat"),
                                    QStringLiteral("Sitenin sepetindeki kargo hesabı hemen değişir."), !ac);
    if (!co_await std::move(soru))
        co_return;
    QString yol = QStringLiteral("/kargo-yonetim/site-ayar");
    Json govde{{"desi_sistemi", ac ? "1" : "0"}};
    co_await siteYaz(std::move(yol), std::move(govde));
}

// Anything other than "haric" is sent as "dahil", so the server gets one of these two values. It
// is written without a question.
QCoro::Task<> KargoYonetimDenetleyici::fiyatTuru(QString deger) {
    if (!yazabilir() || mesgul_)
        co_return;
    QString yol = QStringLiteral("/kargo-yonetim/site-ayar");
    Json govde{{"fiyat_turu", deger == u"haric" ? "haric" : "dahil"}};
    co_await siteYaz(std::move(yol), std::move(govde));
}

} // namespace tarvix
