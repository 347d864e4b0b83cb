#pragma once

// The tray's snapshot as the tray's tests write it: what the four sources hold in one record,
// made into the shares the program builds from them (reminders, marketplace alerts, the label
// printer, team messages, in the tray's order), their rows' actions reported to a recorder.

#include "app/bildirim/pazaryeri/py_bildirim.h"
#include "app/bildirim/pazaryeri/py_tepsi_katkisi.h"
#include "app/bildirim/pazaryeri/py_tercih.h"
#include "app/ekranlar/takvim/tepsi_hatirlatma_katkisi.h"
#include "app/kabuk/teams_tepsi_katkisi.h"
#include "app/kabuk/tepsi_bilgisi.h"
#include "app/yazdirma/oto/oto_baski_tepsi_katkisi.h"

#include <QObject>

namespace tarvix::test {

// Where the shares' rows act in a test: the session's side of the tray, as the shell wires it.
class TepsiOturumKaydi : public QObject {
public:
    virtual void git(const QString &) {}
    virtual void teamsAc() {}
    virtual void zilAc() {}
    virtual QCoro::Task<> hatirlatmayiAc(TepsiHatirlatmasi) { co_return; }
    virtual QCoro::Task<> hatirlatmalariOku() { co_return; }
    virtual QCoro::Task<> pyAc(PyBildirim) { co_return; }
    virtual QCoro::Task<> pyTumunuOku() { co_return; }
    virtual void pyTercihAyarla(PyTercih) {}
};

struct TepsiAnligi {
    bool girisYapildi = false;
    bool hatirlatmaVar = false; // the reminder service runs for this user
    qint64 hatirlatmaSayisi = 0;
    QList<TepsiHatirlatmasi> hatirlatmalar{};
    bool etiketCihazi = false; // this computer prints the firm's labels automatically
    QString yaziciRozeti{};
    bool rozetHatali = false;
    qint64 mesajSayisi = 0;
    bool siparisVar = false; // the marketplace alert service runs for this user
    QList<PyBildirim> pyBildirimleri{};
    PyTercih pyTercihi{};

    // The snapshot; with kayit, the rows act on it.
    TepsiBilgisi bilgi(TepsiOturumKaydi *kayit = nullptr) const {
        TepsiHatirlatmalari::Eylemler takvim;
        PyTepsiEylemleri py{.tercih = [t = pyTercihi] {
            return t;
        }};
        std::function<void(const QString &)> git;
        std::function<void()> teams;
        if (kayit) {
            takvim = {.ac = [kayit](TepsiHatirlatmasi h) { return kayit->hatirlatmayiAc(std::move(h)); },
                      .tumunuOku = [kayit] { return kayit->hatirlatmalariOku(); },
                      .zilAc =
                          [kayit] {
                              kayit->zilAc();
                          }};
            py.ac = [kayit](PyBildirim b) {
                return kayit->pyAc(std::move(b));
            };
            py.tumunuOku = [kayit] {
                return kayit->pyTumunuOku();
            };
            py.tercihAyarla = [kayit](PyTercih t) {
                kayit->pyTercihAyarla(t);
            };
            git = [kayit](const QString &rota) {
                kayit->git(rota);
            };
            teams = [kayit] {
                kayit->teamsAc();
            };
        }
        const TepsiHatirlatmalari::Durum hatirlatma{
            .servisVar = hatirlatmaVar, .sayi = hatirlatmaSayisi, .liste = hatirlatmalar};
        TepsiBilgisi b{.girisYapildi = girisYapildi};
        for (TepsiKatkisi &k :
             QList<TepsiKatkisi>{hatirlatmaTepsiKatkisi(hatirlatma, takvim, git),
                                 pyTepsiKatkisi(siparisVar, pyBildirimleri, py),
                                 otoBaskiTepsiKatkisi(etiketCihazi, yaziciRozeti, rozetHatali, git),
                                 teamsTepsiKatkisi(mesajSayisi, teams)})
            if (tepsideGorunur(k))
                b.katkilar.append(std::move(k));
        return b;
    }
};

} // namespace tarvix::test
