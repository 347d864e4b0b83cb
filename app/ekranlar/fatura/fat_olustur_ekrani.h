#pragma once

// "/faturalar/olustur": issues a real e-Fatura or e-Arşiv invoice. The buyer and the lines are
// typed, the server computes a preview, the user confirms it, and the same draft is issued with the
// preview's token. The issue goes through the module's uncertain-write flow: its draft, token and
// request id are in the pending file before it is sent; an outcome left open is settled only by
// the user ("kesilmiş" or the same request again, never another draft) and is taken up again when
// the screen opens after a crash or a leave.

#include "app/ekranlar/fatura/fat_kes.h"
#include "app/ekranlar/fatura/fat_yazma_akislari.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace tarvix {

class DpxAlan;
class DpxDugme;
class DpxGirdi;
class FinTarihKutusu;
class FormBekcisi;
class Kapsayici;

class FatOlusturEkrani : public QWidget {
    Q_OBJECT
public:
    explicit FatOlusturEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
    ~FatOlusturEkrani() override;

    // The form as typed.
    FatFaturaGirdisi girdi() const;
    QString hataMetni() const;
    bool mesgul() const { return mesgul_; }
    bool sorguluyor() const { return sorguluyor_; }
    // The issue whose outcome is still open, if any.
    const std::optional<FatKesDenemesi> &acikDeneme() const { return acik_; }
    FatKesAkisi &kesAkisi() const { return *akis_; }
    // The draft differs from the empty one the screen opened with, or an issue is open: leaving
    // (a sidebar click, a link) asks first.
    bool kirli() const;
    FormBekcisi &bekci() const { return *bekci_; }
    FatKesIstemci &kesIstemcisi() { return kes_; }

    void kalemEkle();
    void kalemSil(int sira);
    // "Önizle": check, preview, confirm, issue.
    QCoro::Task<> onizle();
    // The lookup button: fills the blank buyer fields from the taxpayer registry.
    QCoro::Task<> sorgula();

protected:
    void keyPressEvent(QKeyEvent *olay) override;

private:
    void aliciDegisti();
    void kalemleriKur();
    void tahminleriYaz();
    // What put the error line up: a check of the form's own (the draft's, the query's number) is
    // taken back by the edit that mends it; a server's or an open issue's stays until the next run.
    enum class HataKaynagi { diger, taslak, sorgu };
    void hataYaz(const QString &metin, HataKaynagi kaynak = HataKaynagi::diger);
    void girdiDegisti();
    void girdileriIzle();
    void mesgulAyarla(bool mesgul);
    // The issue step: a new issue of the body, else (none) the open one again under its id, and
    // the choice the user makes while it stays open.
    QCoro::Task<> kesAdimi(std::optional<Json> govde);
    // The open issue's choices; taslakDegisti: the form no longer holds its draft.
    QCoro::Task<> belirsizSor(bool taslakDegisti);
    QCoro::Task<> sonucuGoster(FatKesSonucu sonuc);
    // The open issue as the flow holds it, and the texts that follow it.
    void acikGuncelle();
    // A pending issue found on disk: its draft into the form.
    void bekleyeniAl();
    FatKesAkisi::Gonderim gonderim(const Json &govde);

    Kapsayici &oturum_;
    FatKesIstemci kes_;
    QList<FatKalemGirdisi> kalemler_;
    QDate tarih_;
    bool mesgul_ = false;
    bool sorguluyor_ = false;
    HataKaynagi hataKaynagi_ = HataKaynagi::diger;
    std::optional<FatKesDenemesi> acik_;
    FatKesAkisi *akis_ = nullptr;
    InvoiceDraft ilkTaslak_;
    FormBekcisi *bekci_ = nullptr;

    DpxGirdi *vkn_ = nullptr;
    DpxAlan *vknAlani_ = nullptr;
    DpxDugme *sorgula_ = nullptr;
    DpxGirdi *unvan_ = nullptr;
    DpxAlan *unvanAlani_ = nullptr;
    DpxGirdi *daire_ = nullptr;
    DpxAlan *daireAlani_ = nullptr;
    DpxGirdi *il_ = nullptr;
    DpxGirdi *ilce_ = nullptr;
    DpxGirdi *adres_ = nullptr;
    DpxGirdi *eposta_ = nullptr;
    DpxGirdi *telefon_ = nullptr;
    DpxGirdi *not_ = nullptr;
    QWidget *kalemKutusu_ = nullptr;
    QVBoxLayout *kalemDizisi_ = nullptr;
    QList<QLabel *> tahminler_;
    QLabel *hata_ = nullptr;
    QLabel *toplam_ = nullptr;
    FinTarihKutusu *tarihKutusu_ = nullptr;
    DpxDugme *onizle_ = nullptr;
};

} // namespace tarvix
