// New lines as keyed intents, the bulk add, the pending lines' actions and the drain; deletion,
// order and images of lines.
#include "app/ekranlar/teklif/editor/tkl_editor_denetcisi.h"

#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/ekranlar/teklif/tkl_anahtar_defteri.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"
#include "app/tarvix_shared/core/utils/sinyal_ya_da_son.h"

#include <algorithm>

namespace tarvix {

QString TeklifEditorDenetcisi::_yeniNiyet() const {
    return QStringLiteral("kalem:%1:%2").arg(belgeId_).arg(tklAnahtarUret());
}

// The intent is fixed once per line and stays in the shared object, so a repeated send hands
// anahtarlar_ the same niyet instead of a new one.
TklBekleyen TeklifEditorDenetcisi::yeniBekleyen(KalemTaslagi taslak) {
    auto k = std::make_shared<TklBekleyenKalem>();
    k->niyet = _yeniNiyet();
    k->taslak = std::move(taslak);
    return k;
}

QCoro::Task<bool> TeklifEditorDenetcisi::kalemEkle(KalemTaslagi taslak) {
    if (!duzenlenebilir())
        co_return false;
    TklBekleyen k = yeniBekleyen(std::move(taslak));
    // The line has to be in bekleyenler_ before the send, since _gonder turns away a line it
    // doesn't find there.
    bekleyenler_.append(k);
    const bool sonuc = co_await _gonder(k);
    co_return sonuc;
}

// Sends one pending line and records the outcome on it; true comes back only when the line was
// stored. Callers tell the other outcomes apart by durum, eklendi and gecersiz, as _topluIsle
// does. A line that was given up, is already on its way or has left bekleyenler_ is refused
// untouched.
QCoro::Task<bool> TeklifEditorDenetcisi::_gonder(TklBekleyen kalem) {
    if (kalem->vazgecildi || kalem->durum == TklBekleyenDurum::gonderiliyor ||
        !bekleyenler_.contains(kalem) || !duzenlenebilir())
        co_return false;
    QPointer<TeklifEditorDenetcisi> ben(this);
    // Set before the first wait, so a second call for this line meanwhile stops at the check above
    // and bekleyenidenVazgec leaves it alone.
    kalem->durum = TklBekleyenDurum::gonderiliyor;
    kalem->hata.clear();
    kalem->gecersiz = false;
    const bool sirada = co_await siraGir(true);
    if (!sirada)
        co_return false;
    bool sonuc = false;
    {
        SiraSonu son{ben};
        // Asked again because the document may have become uneditable while the line waited for
        // its turn; it is then dropped without a request.
        if (!duzenlenebilir()) {
            bekleyenler_.removeOne(kalem);
            kalem->durum = TklBekleyenDurum::hata;
        } else {
            TeklifIstemci *istemci = istemci_;
            const qint64 belge = belgeId_;
            const KalemTaslagi taslak = kalem->taslak;
            const QList<qint64> idler = _kimlikler();
            std::function<QCoro::Task<TeklifKalemSonucu>(QString)> yazici = [istemci, belge, taslak,
                                                                             idler](QString anahtar) {
                return istemci->kalemEkle(belge, taslak.govde(anahtar), anahtar, idler);
            };
            std::optional<TeklifKalemSonucu> cevap;
            std::exception_ptr hata;
            try {
                TeklifKalemSonucu c = co_await anahtarlar_->calistir<TeklifKalemSonucu>(kalem->niyet, yazici);
                cevap = std::move(c);
            } catch (...) {
                // The exception is carried out of the handler because co_await isn't allowed
                // inside a catch block, and the lock case below has to await yukle.
                hata = std::current_exception();
            }
            if (!ben)
                co_return false;
            if (cevap) {
                bekleyenler_.removeOne(kalem);
                kalem->eklendi = true;
                co_await _sonucuUygula(std::move(*cevap));
                if (!ben)
                    co_return false;
                ++kayitSayisi_;
                ticariDegisti_ = true;
                sonuc = true;
            } else {
                const TeklifHata h = TeklifHata::den(hata);
                if (h.belirsiz()) {
                    kalem->durum = TklBekleyenDurum::belirsiz;
                    kalem->hata = h.message();
                } else if (h.kilit()) {
                    bekleyenler_.removeOne(kalem);
                    kalem->durum = TklBekleyenDurum::hata;
                    sunucuKilidi_ = true;
                    sonHata_ = h.message();
                    co_await yukle(true);
                    if (!ben)
                        co_return false;
                } else {
                    kalem->durum = TklBekleyenDurum::hata;
                    kalem->hata = h.message();
                    // With these two codes the bulk loop goes on to the next line; any other
                    // failure that reaches this branch stops it.
                    kalem->gecersiz = h.kod() == 400 || h.kod() == 422;
                }
            }
        }
    }
    --bekleyenYazma_;
    // The count before the decrement decides: from 2 to 1 another such write is still open and
    // hesaplaniyor_ is left alone, while from 1 to 0 it goes off if katmanlar_ is empty too.
    const int once = hesapYazmasi_--;
    if (once == 1 && katmanlar_.isEmpty())
        hesaplaniyor_ = false;
    bildir();
    co_return sonuc;
}

// All drafts are queued before the first is sent, so the whole batch is listed as pending at once.
// A refused call reports each draft as failed: 3 drafts give basarisiz 3, an empty list gives 0.
QCoro::Task<TklTopluSonuc> TeklifEditorDenetcisi::topluEkle(QList<KalemTaslagi> taslaklar) {
    if (!duzenlenebilir() || taslaklar.isEmpty()) {
        TklTopluSonuc s;
        s.basarisiz = int(taslaklar.size());
        co_return s;
    }
    QPointer<TeklifEditorDenetcisi> ben(this);
    // Own handles to the lines, because stored ones leave bekleyenler_ and could no longer be
    // counted there at the end.
    QList<TklBekleyen> yeni;
    for (KalemTaslagi &t : taslaklar) {
        TklBekleyen k = yeniBekleyen(std::move(t));
        yeni.append(k);
        bekleyenler_.append(k);
    }
    topluDurduruldu_ = false;
    bildir();
    co_await _topluCalistir();
    co_return TklTopluSonuc::say(yeni);
}

// Lets one loop run at a time. A later caller's lines are found because _topluIsle searches
// bekleyenler_ afresh each round.
QCoro::Task<> TeklifEditorDenetcisi::_topluCalistir() {
    QPointer<TeklifEditorDenetcisi> ben(this);
    if (topluCalisiyor_) {
        // A second bulk add joins the running loop, which takes its lines too.
        while (ben && ben->topluCalisiyor_)
            co_await sinyalYaDaSon(this, &TeklifEditorDenetcisi::topluBitti);
        co_return;
    }
    topluCalisiyor_ = true;
    bildir();
    co_await _topluIsle();
    if (!ben)
        co_return;
    // Cleared before the signal, since the waiting callers and bosalt test this flag again when
    // they wake.
    topluCalisiyor_ = false;
    Q_EMIT topluBitti();
    bildir();
}

// Sends waiting lines one by one, in list order. With A, B and C queued, a B refused as invalid
// keeps its error and C is still sent; if B fails in another way or its outcome is unknown, the
// loop stops and C waits for topluDevam or siradakilerdenVazgec.
QCoro::Task<> TeklifEditorDenetcisi::_topluIsle() {
    QPointer<TeklifEditorDenetcisi> ben(this);
    while (detay_ && !kilitli() && yazmaIzni_) {
        TklBekleyen siradaki;
        for (const TklBekleyen &k : std::as_const(bekleyenler_))
            if (k->durum == TklBekleyenDurum::bekliyor && !k->vazgecildi) {
                siradaki = k;
                break;
            }
        if (!siradaki)
            break;
        co_await _gonder(siradaki);
        if (!ben)
            co_return;
        if (siradaki->eklendi)
            continue;
        // Still waiting means _gonder refused the line without trying; another round would pick
        // the same one again without end.
        if (siradaki->durum == TklBekleyenDurum::bekliyor)
            break;
        if (siradaki->durum == TklBekleyenDurum::belirsiz ||
            (siradaki->durum == TklBekleyenDurum::hata && !siradaki->gecersiz)) {
            topluDurduruldu_ = true;
            break;
        }
    }
    if (!duzenlenebilir()) {
        // Lines not yet tried are dropped with the editing right, while those with an error or an
        // unknown outcome stay listed.
        bekleyenler_.removeIf([](const TklBekleyen &k) { return k->durum == TklBekleyenDurum::bekliyor; });
        topluDurduruldu_ = false;
    }
}

int TeklifEditorDenetcisi::siradakiSayisi() const {
    return int(std::count_if(bekleyenler_.cbegin(), bekleyenler_.cend(),
                             [](const TklBekleyen &k) { return k->durum == TklBekleyenDurum::bekliyor; }));
}

bool TeklifEditorDenetcisi::topluDurdu() const {
    return topluDurduruldu_ && !topluCalisiyor_ && siradakiSayisi() > 0;
}

// A line on its way can't be withdrawn. vazgecildi is set besides the removal, so another holder
// of the shared object can't send the line later.
void TeklifEditorDenetcisi::bekleyenidenVazgec(const TklBekleyen &kalem) {
    if (!kalem || kalem->durum == TklBekleyenDurum::gonderiliyor)
        return;
    const bool belirsizdi = kalem->durum == TklBekleyenDurum::belirsiz;
    kalem->vazgecildi = true;
    bekleyenler_.removeOne(kalem);
    anahtarlar_->birak(kalem->niyet);
    bildir();
    // It may have been stored: then the reload shows it as an ordinary line.
    if (belirsizdi)
        yukleBaslat();
}

// Waiting lines are left to the bulk loop. A line dropped on a lock also has durum hata, but
// _gonder refuses it because it is gone from bekleyenler_.
QCoro::Task<bool> TeklifEditorDenetcisi::bekleyeniTekrarla(TklBekleyen kalem) {
    if (!kalem || (kalem->durum != TklBekleyenDurum::belirsiz && kalem->durum != TklBekleyenDurum::hata))
        co_return false;
    const bool sonuc = co_await _gonder(kalem);
    co_return sonuc;
}

void TeklifEditorDenetcisi::siradakilerdenVazgec() {
    for (const TklBekleyen &k : std::as_const(bekleyenler_))
        if (k->durum == TklBekleyenDurum::bekliyor) {
            k->vazgecildi = true;
            anahtarlar_->birak(k->niyet);
        }
    bekleyenler_.removeIf([](const TklBekleyen &k) { return k->vazgecildi; });
    topluDurduruldu_ = false;
    bildir();
}

// Only lines still waiting go out; the line that stopped the run keeps its state until
// bekleyeniTekrarla.
QCoro::Task<> TeklifEditorDenetcisi::topluDevam() {
    if (!duzenlenebilir())
        co_return;
    topluDurduruldu_ = false;
    bildir();
    co_await _topluCalistir();
}

// Waits until the bulk loop is over and the turns given so far have ended. With 7 given and 5
// ended it waits for two more; if an eighth was given meanwhile, another round follows. The limit
// bounds the number of rounds when new work keeps coming.
QCoro::Task<> TeklifEditorDenetcisi::bosalt() {
    QPointer<TeklifEditorDenetcisi> ben(this);
    for (int tur = 0; tur < 10000 && ben; ++tur) {
        if (topluCalisiyor_) {
            co_await sinyalYaDaSon(this, &TeklifEditorDenetcisi::topluBitti);
            continue;
        }
        const quint64 kuyruk = siraVerilen_;
        while (ben && siraBiten_ < kuyruk)
            co_await sinyalYaDaSon(this, &TeklifEditorDenetcisi::siraIlerledi);
        if (!ben || (siraVerilen_ == kuyruk && !topluCalisiyor_))
            co_return;
    }
}

QCoro::Task<bool> TeklifEditorDenetcisi::kalemSil(qint64 kalemId) {
    if (!detay_ || !duzenlenebilir())
        co_return false;
    _isle(kalemId, +1);
    bildir();
    TklYazAyari ayar;
    ayar.hesapEtkiler = true;
    ayar.saklandiMi = [this, kalemId] {
        return !kalemBul(kalemId);
    };
    Is is = [this, kalemId]() -> QCoro::Task<> {
        return silIsi(kalemId);
    };
    const bool tamam = co_await _satirYaz(kalemId, std::move(is), std::move(ayar));
    co_return tamam;
}

QCoro::Task<> TeklifEditorDenetcisi::silIsi(qint64 kalemId) {
    QPointer<TeklifEditorDenetcisi> ben(this);
    QList<qint64> idler = _kimlikler();
    // The ids sent along leave out the deleted line; they are read when the job runs, not when it
    // is queued.
    idler.removeAll(kalemId);
    TeklifKalemSonucu sonuc = co_await istemci_->kalemSil(kalemId, std::move(idler));
    if (!ben)
        co_return;
    co_await _sonucuUygula(std::move(sonuc), std::nullopt, kalemId);
}

// Shows the new order at once and writes it afterwards. Moving 0 to 2 in A, B, C, D gives B, C, A,
// D with sira 1 to 4. A source out of range returns false, a target past the end is clamped (9
// becomes 3 here), and a move to the same place returns true with no write.
QCoro::Task<bool> TeklifEditorDenetcisi::sirala(int nereden, int nereye) {
    if (!detay_ || !duzenlenebilir())
        co_return false;
    const int n = int(detay_->kalemler.size());
    if (nereden < 0 || nereden >= n)
        co_return false;
    nereye = std::clamp(nereye, 0, n - 1);
    if (nereden == nereye)
        co_return true;
    QPointer<TeklifEditorDenetcisi> ben(this);
    QHash<qint64, std::pair<int, Json>> onceki;
    for (int i = 0; i < n; ++i) {
        const Json &m = detay_->kalemler[i].json();
        onceki.insert(detay_->kalemler[i].id(), {i, m.contains("sira") ? m["sira"] : Json()});
    }
    QList<TeklifKalem> l = detay_->kalemler;
    l.move(nereden, nereye);
    for (int i = 0; i < n; ++i)
        l[i] = l[i].ile(Json{{"sira", i + 1}});
    TeklifDetay::Degisiklik d;
    d.kalemler = l;
    detay_ = detay_->kopya(std::move(d));
    hesaplaniyor_ = true;
    bildir();

    TklYazAyari ayar;
    ayar.hesapEtkiler = true;
    // Reorders the lines as they are at undo time, not a saved copy, so other edits made since are
    // kept and deleted lines don't come back. Lines unknown to onceki get rank 1 << 30 and go
    // last, in their present order among themselves.
    ayar.geriAl = [this, onceki] {
        if (!detay_)
            return;
        QList<TeklifKalem> geri = detay_->kalemler;
        constexpr int kSonra = 1 << 30;
        std::stable_sort(geri.begin(), geri.end(), [&](const TeklifKalem &a, const TeklifKalem &b) {
            return onceki.value(a.id(), {kSonra, Json()}).first <
                   onceki.value(b.id(), {kSonra, Json()}).first;
        });
        for (TeklifKalem &k : geri) {
            const auto it = onceki.constFind(k.id());
            if (it == onceki.constEnd())
                continue;
            Json m = k.json();
            if (it->second.is_null())
                m.erase("sira");
            else
                m["sira"] = it->second;
            k = TeklifKalem(std::move(m));
        }
        TeklifDetay::Degisiklik g;
        g.kalemler = std::move(geri);
        detay_ = detay_->kopya(std::move(g));
    };
    QList<qint64> sira = tklKalemIdleri(l);
    Is is = [this, sira]() -> QCoro::Task<> {
        return siralaIsi(sira);
    };
    const bool tamam = co_await _yaz(std::move(is), std::move(ayar));
    co_return tamam;
}

QCoro::Task<> TeklifEditorDenetcisi::siralaIsi(QList<qint64> sira) {
    QPointer<TeklifEditorDenetcisi> ben(this);
    TeklifKalemSonucu sonuc = co_await istemci_->sirala(belgeId_, std::move(sira));
    if (!ben)
        co_return;
    co_await _sonucuUygula(std::move(sonuc));
}

QCoro::Task<bool> TeklifEditorDenetcisi::gorsel(qint64 kalemId, QString ad, std::optional<QByteArray> bayt,
                                                QString islem) {
    if (!duzenlenebilir())
        co_return false;
    _isle(kalemId, +1);
    bildir();
    TklYazAyari ayar;
    Is is = [this, kalemId, ad, bayt, islem]() -> QCoro::Task<> {
        return gorselIsi(kalemId, ad, bayt, islem);
    };
    const bool tamam = co_await _satirYaz(kalemId, std::move(is), std::move(ayar));
    co_return tamam;
}

QCoro::Task<> TeklifEditorDenetcisi::gorselIsi(qint64 kalemId, QString ad, std::optional<QByteArray> bayt,
                                               QString islem) {
    QPointer<TeklifEditorDenetcisi> ben(this);
    const Json c = co_await istemci_->kalemGorsel(kalemId, std::move(ad), std::move(bayt), std::move(islem));
    if (!ben)
        co_return;
    const std::optional<TeklifKalem> k = kalemBul(kalemId);
    // Patching just the image fields leaves the line's other values as they are on screen. If the
    // line is gone or the answer has no res_url, the whole document is reloaded instead.
    if (k && c.contains("res_url")) {
        const Json yama{{"res_url", tklS(c["res_url"]).toStdString()},
                        {"res_kaldirildi", tklB(c.value("res_kaldirildi", Json()))}};
        _satiriKoy(k->ile(yama));
        // A later confirmation of other fields of the line keeps the new image.
        const auto t = tabanlar_.find(kalemId);
        if (t != tabanlar_.end())
            *t = t->ile(yama);
        co_return;
    }
    co_await yukle(true);
}

} // namespace tarvix
