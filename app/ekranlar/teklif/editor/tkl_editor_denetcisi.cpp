/*
 * Runs the write queue of one quote editor and keeps the shown document in step with the server's
 * answers. A write passes _yazSonuc, which takes a ticket through siraGir, runs the step on its
 * turn and turns the result or exception into a TklKayit. A cell edit puts a layer over a base
 * line, _birlestir lays the layers on the base again after each change, and _sonucuUygula merges
 * the answer into detay_. Coroutines keep a QPointer to the editor and test it after a wait before
 * they touch a member again.
 */
#include "app/ekranlar/teklif/editor/tkl_editor_denetcisi.h"

#include "app/ekranlar/teklif/editor/tkl_arka_plan.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/ekranlar/teklif/tkl_anahtar_defteri.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"
#include "app/tarvix_shared/core/utils/sinyal_ya_da_son.h"

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

// True when at least one key of the change is in the commercial list; kalemGuncelle uses it to
// decide whether a saved edit voids the approval.
bool ticariMi(const Json &degisiklik) {
    for (const char *a : TeklifKalem::ticariAnahtarlar())
        if (degisiklik.contains(a))
            return true;
    return false;
}

// A sent value against the one the server holds: numbers by value (a server may hand "5.0000"
// back for 5), flags by truth, texts trimmed, anything else as it stands.
bool ayniDeger(const Json &gonderilen, const Json &sunucuda) {
    if (gonderilen == sunucuda)
        return true;
    // Null on both sides has already matched above, so a null here stands against a real value and
    // counts as not stored.
    if (sunucuda.is_null())
        return false;
    if (gonderilen.is_number()) {
        // An empty text is no number; without this test it could pass for a sent 0.
        if (!sunucuda.is_number() && tklS(sunucuda).isEmpty())
            return false;
        const double a = gonderilen.get<double>(), b = tklD(sunucuda);
        // The tolerance is relative above 1 and absolute below it: a sent 5 may differ by 5e-9, a
        // sent 0.2 by 1e-9.
        return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(a));
    }
    if (gonderilen.is_boolean())
        return tklB(sunucuda) == gonderilen.get<bool>();
    if (gonderilen.is_string())
        return tklS(sunucuda) == tklS(gonderilen);
    return false;
}

// Compares just the keys that were sent, so other fields of the line may have changed meanwhile. A
// line that is gone or lacks one of the keys counts as not stored.
bool degisiklikSaklandi(const Json &degisiklik, const std::optional<TeklifKalem> &kalem) {
    if (!kalem)
        return false;
    const Json &m = kalem->json();
    for (auto it = degisiklik.begin(); it != degisiklik.end(); ++it) {
        const auto bulunan = m.find(it.key());
        if (bulunan == m.end() || !ayniDeger(it.value(), *bulunan))
            return false;
    }
    return true;
}

} // namespace

TklTopluSonuc TklTopluSonuc::say(const QList<TklBekleyen> &kalemler) {
    TklTopluSonuc s;
    for (const TklBekleyen &k : kalemler) {
        // Tested before vazgecildi, so a line that was both added and given up counts as added.
        if (k->eklendi) {
            ++s.eklenen;
            continue;
        }
        if (k->vazgecildi)
            continue;
        switch (k->durum) {
        // An uncertain line raises two counters. With two lines added, one uncertain, one failed
        // and one waiting, the result is eklenen 2, basarisiz 2, belirsiz 1, bekleyen 1.
        case TklBekleyenDurum::belirsiz:
            ++s.belirsiz;
            ++s.basarisiz;
            break;
        case TklBekleyenDurum::hata:
            ++s.basarisiz;
            break;
        case TklBekleyenDurum::bekliyor:
            ++s.bekleyen;
            break;
        // A line on its way has no outcome yet and enters no counter.
        case TklBekleyenDurum::gonderiliyor:
            break;
        }
    }
    return s;
}

QString TklTopluSonuc::baslik() const {
    // Lines still waiting mean the bulk add stopped early, and the title then says so before the
    // count.
    const QString eklendi = QStringLiteral("%1 kalem eklendi").arg(eklenen);
    return bekleyen == 0 ? eklendi : QStringLiteral("Toplu ekleme durdu: ") + eklendi;
}

QString TklTopluSonuc::altMetin() const {
    QStringList p;
    if (basarisiz > 0) {
        QString t = QStringLiteral("%1 satır eklenemedi").arg(basarisiz);
        if (belirsiz > 0)
            t += QStringLiteral(" (%1 belirsiz — \"Tekrar dene\" aynı işlem numarasıyla gönderir)")
                     .arg(belirsiz);
        p << t;
    }
    if (bekleyen > 0)
        p << QStringLiteral("%1 satır sırada bekliyor — \"Devam et\" ile sürdürün").arg(bekleyen);
    return p.join(QStringLiteral(" · "));
}

TeklifEditorDenetcisi::TeklifEditorDenetcisi(TklAnahtarDefteri *anahtarlar, qint64 belgeId,
                                             TeklifIstemci &istemci, TklArkaPlan *arkaPlan)
    : belgeId_(belgeId), istemci_(&istemci), arkaPlan_(arkaPlan),
      arkaSinir_(arkaPlan ? arkaPlan->sinir() : 0) {
    // With no book given the editor owns one in ozelDefter_; anahtarlar_ is the plain pointer used
    // in both cases.
    if (!anahtarlar) {
        ozelDefter_ = std::make_unique<TklAnahtarDefteri>(&tklAnahtarUret);
        anahtarlar = ozelDefter_.get();
    }
    anahtarlar_ = anahtarlar;
}

TeklifEditorDenetcisi *TeklifEditorDenetcisi::olustur(Kapsayici &oturum, qint64 belgeId) {
    return new TeklifEditorDenetcisi(&teklifAnahtarDefteriProvider(oturum), belgeId,
                                     teklifIstemciProvider(oturum), &tklArkaPlanProvider(oturum));
}

// Defined here because the header only forward declares TklAnahtarDefteri, and the unique_ptr
// needs the complete type to delete it.
TeklifEditorDenetcisi::~TeklifEditorDenetcisi() = default;

qsizetype TeklifEditorDenetcisi::katmanSayisi(qint64 kalemId) const {
    return katmanlar_.value(kalemId).size();
}

void TeklifEditorDenetcisi::yazmaIzniAyarla(bool izin) {
    // An unchanged value sends no signal; a redraw that sets the same right again would otherwise
    // notify the screen once more.
    if (yazmaIzni_ == izin)
        return;
    yazmaIzni_ = izin;
    bildir();
}

bool TeklifEditorDenetcisi::kilitli() const {
    // sunucuKilidi_ holds a lock learned from a refused write, which can be known before the
    // loaded document shows it.
    return sunucuKilidi_ || (detay_ && detay_->belge.kilit());
}

bool TeklifEditorDenetcisi::duzenlenebilir() const {
    return detay_ && !kilitli() && yazmaIzni_;
}

bool TeklifEditorDenetcisi::kaydedilmemisVar() const {
    return bekleyenYazma_ > 0 || topluCalisiyor_ || !bekleyenler_.isEmpty();
}

TeklifOnay TeklifEditorDenetcisi::onay() const {
    TeklifOnay o;
    if (!detay_ || !detay_->onay)
        return o;
    const TeklifOnay &sunucu = *detay_->onay;
    o.esik = sunucu.esik;
    o.enYuksekIskonto = tklEnYuksekIskonto(detay_->kalemler);
    // With a threshold the need is worked out from the lines as shown, unconfirmed layers
    // included: at a threshold of 20 a highest discount of 25 needs approval, exactly 20 does not.
    // Without one the server's flag stands.
    o.gerekli = sunucu.esik ? o.enYuksekIskonto > *sunucu.esik : sunucu.gerekli;
    // The server's approval counts only while approval is needed and no commercial change was
    // saved since the last load.
    o.onayli = o.gerekli && !ticariDegisti_ ? sunucu.onayli : false;
    return o;
}

void TeklifEditorDenetcisi::bildir() {
    if (!kapandi_)
        Q_EMIT degisti();
}

QCoro::Task<bool> TeklifEditorDenetcisi::arkaPlanBekle() {
    QPointer<TeklifEditorDenetcisi> ben(this);
    // The condition is tested again after every wake-up, because one signal need not mean that
    // this quote's drains are done. ben comes first since the other operands are members.
    while (ben && arkaPlan_ && arkaPlan_->bekleniyor(belgeId_, arkaSinir_)) {
        TklArkaPlan *ap = arkaPlan_.data();
        co_await sinyalYaDaSon(ap, &TklArkaPlan::bosaldi);
    }
    co_return bool(ben);
}

QCoro::Task<bool> TeklifEditorDenetcisi::siraBekle(quint64 bilet) {
    QPointer<TeklifEditorDenetcisi> ben(this);
    const bool var = co_await arkaPlanBekle();
    if (!var || !ben)
        co_return false;
    // Tickets start at 1 and siraBiten_ at 0, so ticket 1 passes at once, while ticket 3 waits
    // until two turns have ended.
    while (ben && siraBiten_ + 1 < bilet)
        co_await sinyalYaDaSon(this, &TeklifEditorDenetcisi::siraIlerledi);
    co_return bool(ben);
}

QCoro::Task<bool> TeklifEditorDenetcisi::siraGir(bool hesap) {
    QPointer<TeklifEditorDenetcisi> ben(this);
    // The counters rise before the first wait, so kaydedilmemisVar and kapat see a write that is
    // still queued. False comes back only when the editor is gone, which is why nobody lowers them
    // in that case.
    ++bekleyenYazma_;
    if (hesap)
        ++hesapYazmasi_;
    sonHata_.clear();
    bildir();
    // The ticket is drawn before anything suspends, and QCoro tasks start running when called, so
    // call order becomes queue order.
    const quint64 bilet = biletAl();
    const bool sirada = co_await siraBekle(bilet);
    co_return sirada &&ben;
}

void TeklifEditorDenetcisi::siraBitti() {
    ++siraBiten_;
    Q_EMIT siraIlerledi();
}

void TeklifEditorDenetcisi::yukleBaslat() {
    yukle(true);
}

// Takes no ticket: _yazSonuc and _sonucuUygula call it inside their own turn, and waiting for
// another turn there would block the queue for good. A closed editor skips loading, so
// alinanDetay_ stays the same and an uncertain write is not confirmed.
QCoro::Task<> TeklifEditorDenetcisi::yukle(bool sessiz) {
    if (kapandi_)
        co_return;
    QPointer<TeklifEditorDenetcisi> ben(this);
    if (!sessiz) {
        yuklemeHatasi_ = nullptr;
        bildir();
    }
    const bool var = co_await arkaPlanBekle();
    if (!var || !ben)
        co_return;
    std::optional<TeklifDetay> yeni;
    std::exception_ptr hata;
    try {
        TeklifDetay d = co_await istemci_->detay(belgeId_);
        yeni = std::move(d);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    if (yeni) {
        // Read before the move below empties yeni.
        const bool yeniSurum = yeni->yeniSurum.has_value();
        detay_ = std::move(*yeni);
        ticariDegisti_ = false;
        // Lines that still carry layers get the fresh line as their base and are merged again, so
        // a reload does not wipe edits that wait in the queue.
        _tabanlariGuncelle(detay_->kalemler);
        sunucuKilidi_ = detay_->belge.kilit();
        hesaplaniyor_ = !katmanlar_.isEmpty();
        yuklemeHatasi_ = nullptr;
        // Lets _yazSonuc tell a reload that brought a document from one that failed.
        ++alinanDetay_;
        // The newer revision is on the server now: an open revision request has its answer.
        if (yeniSurum && revizyonNiyeti_)
            revizyonNiyetiniDusur();
    } else if (!sessiz || !detay_) {
        // A silent failure is kept as an error only when there is no document to show.
        yuklemeHatasi_ = hata;
    }
    bildir();
}

QCoro::Task<TklKayit> TeklifEditorDenetcisi::_yazSonuc(Is is, TklYazAyari ayar) {
    // Refused before joining the queue: the shown change is undone, and no ticket or counter is
    // touched.
    if (!duzenlenebilir()) {
        if (ayar.geriAl)
            ayar.geriAl();
        co_return TklKayit::reddedildi;
    }
    QPointer<TeklifEditorDenetcisi> ben(this);
    const bool sirada = co_await siraGir(ayar.hesapEtkiler);
    if (!sirada)
        co_return TklKayit::ulasilamadi;
    TklKayit sonuc = TklKayit::ulasilamadi;
    {
        // Ends the turn when this block is left, on the early returns too; a turn that did not end
        // would hold up every later ticket.
        SiraSonu son{ben};
        // Checked again because an earlier write may have found the document locked while this one
        // waited.
        if (!duzenlenebilir()) {
            if (ayar.geriAl)
                ayar.geriAl();
            sonuc = TklKayit::reddedildi;
        } else {
            std::exception_ptr hata;
            try {
                co_await is();
            } catch (...) {
                // The exception is carried out of the handler, since C++ does not allow co_await
                // inside a catch block and the recovery below has to reload.
                hata = std::current_exception();
            }
            if (!ben)
                co_return TklKayit::ulasilamadi;
            if (!hata) {
                ++kayitSayisi_;
                // Without an explicit ticari the totals flag decides. kalemGuncelle does give one,
                // so an edit of a non-commercial field can refresh the totals and keep the
                // approval.
                if (ayar.ticari.value_or(ayar.hesapEtkiler))
                    ticariDegisti_ = true;
                sonuc = TklKayit::tamam;
            } else {
                // Undone before the reload, so that the fresh line is not covered again by the
                // failed layer and saklandiMi compares against what the server holds.
                if (ayar.geriAl)
                    ayar.geriAl();
                const TeklifHata h = TeklifHata::den(hata);
                sonHata_ = h.message();
                if (h.kilit())
                    sunucuKilidi_ = true;
                bool saklandi = false;
                if (h.kilit() || h.belirsiz()) {
                    const quint64 alinan = alinanDetay_;
                    co_await yukle(true);
                    if (!ben)
                        co_return TklKayit::ulasilamadi;
                    // Only a document read after the write can tell that the write was stored.
                    saklandi = h.belirsiz() && alinanDetay_ != alinan && ayar.saklandiMi && ayar.saklandiMi();
                    // Set again after the reload because a write queued meanwhile clears the text
                    // in siraGir.
                    sonHata_ = saklandi ? QString() : h.message();
                }
                if (saklandi) {
                    // The document was read after the write: its approval is the server's as it
                    // stands, so the commercial mark is not set here.
                    ++kayitSayisi_;
                    sonuc = TklKayit::tamam;
                } else {
                    sonuc = _kayitTuru(h);
                }
            }
        }
    }
    --bekleyenYazma_;
    if (ayar.hesapEtkiler)
        --hesapYazmasi_;
    // The totals count as settled once no write that moves them is open and no layer is left.
    if (hesapYazmasi_ == 0 && katmanlar_.isEmpty())
        hesaplaniyor_ = false;
    bildir();
    co_return sonuc;
}

QCoro::Task<bool> TeklifEditorDenetcisi::_yaz(Is is, TklYazAyari ayar) {
    const TklKayit k = co_await _yazSonuc(std::move(is), std::move(ayar));
    co_return k == TklKayit::tamam;
}

QCoro::Task<bool> TeklifEditorDenetcisi::_satirYaz(qint64 kalemId, Is is, TklYazAyari ayar) {
    QPointer<TeklifEditorDenetcisi> ben(this);
    const bool tamam = co_await _yaz(std::move(is), std::move(ayar));
    if (!ben)
        co_return false;
    // Takes back the caller's _isle(+1) on success and on failure alike.
    _isle(kalemId, -1);
    bildir();
    co_return tamam;
}

TklKayit TeklifEditorDenetcisi::_kayitTuru(const TeklifHata &hata) {
    // Uncertainty is tested first, so such an error keeps the user's input whatever else it
    // carries. Of the remaining codes 400, 409 and 422 mean refused; a 500 or no code at all gives
    // ulasilamadi.
    if (hata.belirsiz())
        return TklKayit::ulasilamadi;
    if (hata.kilit())
        return TklKayit::reddedildi;
    const std::optional<int> d = hata.kod();
    if (d && (*d == 400 || *d == 409 || *d == 422))
        return TklKayit::reddedildi;
    return TklKayit::ulasilamadi;
}

QList<qint64> TeklifEditorDenetcisi::_kimlikler() const {
    return detay_ ? tklKalemIdleri(detay_->kalemler) : QList<qint64>{};
}

std::optional<TeklifKalem> TeklifEditorDenetcisi::sunucudakiKalem(qint64 id) const {
    const auto t = tabanlar_.constFind(id);
    // A line without a base has no layers over it, so the shown line is the server's.
    return t != tabanlar_.constEnd() ? std::optional(*t) : kalemBul(id);
}

std::optional<TeklifKalem> TeklifEditorDenetcisi::kalemBul(qint64 id) const {
    if (detay_)
        for (const TeklifKalem &k : detay_->kalemler)
            if (k.id() == id)
                return k;
    return std::nullopt;
}

void TeklifEditorDenetcisi::_isle(qint64 kalemId, int degisim) {
    const int n = islemde_.value(kalemId) + degisim;
    // Entries at zero are removed, so islemde_ holds just the lines that are busy.
    if (n <= 0)
        islemde_.remove(kalemId);
    else
        islemde_.insert(kalemId, n);
}

// Rebuilds the shown line from its base, with later layers winning. If the base has 5 and two
// edits set 6 and then 7, the row shows 7; when the second is refused it falls back to 6. Once the
// last layer is gone the base is shown, then both entries are dropped.
void TeklifEditorDenetcisi::_birlestir(qint64 kalemId) {
    const auto t = tabanlar_.constFind(kalemId);
    if (t != tabanlar_.constEnd()) {
        TeklifKalem k = *t;
        for (const Katman &katman : katmanlar_.value(kalemId))
            k = k.ile(*katman);
        _satiriKoy(k);
    }
    if (katmanlar_.value(kalemId).isEmpty()) {
        katmanlar_.remove(kalemId);
        tabanlar_.remove(kalemId);
    }
}

void TeklifEditorDenetcisi::katmaniCikar(qint64 kalemId, const Katman &katman) {
    const auto it = katmanlar_.find(kalemId);
    // Layers are matched by pointer, so two edits with equal content stay separate. An emptied
    // list stays in katmanlar_ until _birlestir runs; _tabanlariGuncelle relies on that entry to
    // accept the server's line.
    if (it != katmanlar_.end())
        it->removeOne(katman);
}

void TeklifEditorDenetcisi::_katmaniDus(qint64 kalemId, const Katman &katman) {
    katmaniCikar(kalemId, katman);
    _birlestir(kalemId);
}

void TeklifEditorDenetcisi::_satiriKoy(const TeklifKalem &kalem) {
    if (!detay_)
        return;
    for (qsizetype i = 0; i < detay_->kalemler.size(); ++i)
        if (detay_->kalemler[i].id() == kalem.id()) {
            // Works on a copy of the list and does nothing when the id is not in the document.
            QList<TeklifKalem> l = detay_->kalemler;
            l[i] = kalem;
            TeklifDetay::Degisiklik d;
            d.kalemler = std::move(l);
            detay_ = detay_->kopya(std::move(d));
            return;
        }
}

void TeklifEditorDenetcisi::_tabanlariGuncelle(const QList<TeklifKalem> &verilen) {
    // A copy: merging replaces the document, whose line list may be the one given.
    const QList<TeklifKalem> kalemler = verilen;
    for (const TeklifKalem &k : kalemler)
        if (katmanlar_.contains(k.id())) {
            tabanlar_.insert(k.id(), k);
            _birlestir(k.id());
        }
}

// Tells _sonucuUygula whether the totals cover this line. Without a document or for an unknown
// line it answers true, which asks for no reload.
bool TeklifEditorDenetcisi::_satirHesabiVar(qint64 kalemId) const {
    if (!detay_)
        return true;
    const QList<TeklifKalem> &l = detay_->kalemler;
    for (qsizetype i = 0; i < l.size(); ++i) {
        if (l[i].id() != kalemId)
            continue;
        if (tklTutarsizTip(l[i].kalemTipi()) || l[i].gomuluHesap())
            return true;
        return detay_->hesap.satir(i, kalemId).has_value();
    }
    return true;
}

QCoro::Task<> TeklifEditorDenetcisi::_sonucuUygula(TeklifKalemSonucu sonuc,
                                                   std::optional<TeklifKalem> guncellenen,
                                                   std::optional<qint64> silinen) {
    if (!detay_)
        co_return;
    QPointer<TeklifEditorDenetcisi> ben(this);
    QList<TeklifKalem> kalemler = detay_->kalemler;
    QList<TeklifKalem> uygulanan;
    // A full list from the server replaces all lines. Otherwise a single line is put in place by
    // id, or appended when its id is new, with the server's line preferred over the locally built
    // one.
    if (sonuc.kalemler) {
        kalemler = *sonuc.kalemler;
        uygulanan = kalemler;
    } else if (!silinen) {
        const std::optional<TeklifKalem> k = sonuc.kalem ? sonuc.kalem : guncellenen;
        if (k) {
            bool koyuldu = false;
            for (TeklifKalem &m : kalemler)
                if (m.id() == k->id()) {
                    m = *k;
                    koyuldu = true;
                }
            if (!koyuldu)
                kalemler.append(*k);
            uygulanan.append(*k);
        }
    } else {
        kalemler.removeIf([&](const TeklifKalem &k) { return k.id() == *silinen; });
        // Layers and base go with the deleted line; a leftover layer would keep hesaplaniyor_ on.
        katmanlar_.remove(*silinen);
        tabanlar_.remove(*silinen);
    }
    TeklifDetay::Degisiklik d;
    d.kalemler = std::move(kalemler);
    if (sonuc.hesap)
        d.hesap = *sonuc.hesap;
    detay_ = detay_->kopya(std::move(d));
    // Runs after detay_ is replaced, because merging writes the layered lines into the current
    // document.
    _tabanlariGuncelle(uygulanan);

    bool yenile = false;
    // Reload when the answer has no totals, or when the line was built locally and the totals have
    // no row for it. A deletion that came with totals needs none.
    if (!sonuc.hesap)
        yenile = true;
    else if (sonuc.kalem || sonuc.kalemler)
        yenile = false;
    else if (guncellenen)
        yenile = !_satirHesabiVar(guncellenen->id());
    // The running write is still in hesapYazmasi_, as _yazSonuc lowers it afterwards; 2 therefore
    // means another one is open.
    hesaplaniyor_ = yenile || hesapYazmasi_ >= 2 || !katmanlar_.isEmpty();
    if (yenile) {
        bildir();
        co_await yukle(true);
        if (!ben)
            co_return;
        // Worked out again because yukle looks at the layers alone, and a failed load leaves the
        // flag set.
        hesaplaniyor_ = hesapYazmasi_ >= 2 || !katmanlar_.isEmpty();
    }
}

QCoro::Task<bool> TeklifEditorDenetcisi::kalemGuncelle(qint64 kalemId, Json degisiklik) {
    const std::optional<TeklifKalem> kalem = kalemBul(kalemId);
    if (!detay_ || !degisiklik.is_object() || degisiklik.empty() || !duzenlenebilir() || !kalem)
        co_return false;
    const Katman katman = std::make_shared<const Json>(degisiklik);
    // Stored for the first layer only. On a second edit the shown line already contains the first,
    // and taking it as base would pass an unconfirmed value off as the server's.
    if (!tabanlar_.contains(kalemId))
        tabanlar_.insert(kalemId, *kalem);
    katmanlar_[kalemId].append(katman);
    _birlestir(kalemId);
    hesaplaniyor_ = true;
    // Paired with the _isle(-1) at the end of _satirYaz.
    _isle(kalemId, +1);

    TklYazAyari ayar;
    ayar.geriAl = [this, kalemId, katman] {
        _katmaniDus(kalemId, katman);
    };
    ayar.hesapEtkiler = true;
    ayar.ticari = ticariMi(degisiklik);
    ayar.saklandiMi = [this, kalemId, katman] {
        return degisiklikSaklandi(*katman, sunucudakiKalem(kalemId));
    };
    Is is = [this, kalemId, katman] {
        return kalemGuncelleIsi(kalemId, katman);
    };
    const bool tamam = co_await _satirYaz(kalemId, std::move(is), std::move(ayar));
    co_return tamam;
}

QCoro::Task<> TeklifEditorDenetcisi::kalemGuncelleIsi(qint64 kalemId, Katman katman) {
    QPointer<TeklifEditorDenetcisi> ben(this);
    QList<qint64> idler = _kimlikler();
    Json govde = *katman;
    TeklifKalemSonucu sonuc = co_await istemci_->kalemGuncelle(kalemId, std::move(govde), std::move(idler));
    if (!ben)
        co_return;
    std::optional<TeklifKalem> guncellenen;
    const auto t = tabanlar_.constFind(kalemId);
    // Copied now, since _sonucuUygula may drop the base entry.
    const std::optional<TeklifKalem> taban = t != tabanlar_.constEnd() ? std::optional(*t) : std::nullopt;
    katmaniCikar(kalemId, katman);
    // With no line in the answer, the confirmed line is the base plus this one layer; later edits
    // stay out of it because they are still unconfirmed.
    if (!sonuc.kalem && taban)
        guncellenen = taban->ile(*katman);
    co_await _sonucuUygula(std::move(sonuc), std::move(guncellenen), std::nullopt);
    if (!ben)
        co_return;
    // Covers answers that did not touch this line, and clears the empty layer list left by
    // katmaniCikar.
    _birlestir(kalemId);
}

void TeklifEditorDenetcisi::kapat() {
    if (kapandi_)
        return;
    // Set first: from here bildir is silent and yukle returns at once, while queued writes go on,
    // as duzenlenebilir does not look at this flag.
    kapandi_ = true;
    revizyonNiyetiniDusur();
    disconnect(this, &TeklifEditorDenetcisi::degisti, nullptr, nullptr);
    // Nothing is running, so the editor can go now. Pending lines that failed or wait are given up
    // and their keys released.
    if (bekleyenYazma_ == 0 && !topluCalisiyor_) {
        bekleyenAnahtarlariBirak();
        deleteLater();
        return;
    }
    if (arkaPlan_)
        arkaPlan_->park(belgeId_, this);
    // Not awaited: it runs to its first suspension and finishes later on its own.
    suzul();
}

QCoro::Task<> TeklifEditorDenetcisi::suzul() {
    QPointer<TeklifEditorDenetcisi> ben(this);
    co_await bosalt();
    if (!ben)
        co_return;
    // Released only after the queue and the bulk add have ended, because lines still being sent
    // need their keys until then.
    bekleyenAnahtarlariBirak();
    // A parked editor reports to the drains that it is done; without them it deletes itself.
    if (arkaPlan_)
        arkaPlan_->bitti(this);
    else
        deleteLater();
}

void TeklifEditorDenetcisi::bekleyenAnahtarlariBirak() {
    for (const TklBekleyen &k : bekleyenler_)
        anahtarlar_->birak(k->niyet);
}

} // namespace tarvix
