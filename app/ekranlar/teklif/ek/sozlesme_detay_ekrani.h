#pragma once

// The editor of one contract ("/teklif/sozlesme?id="): the status row and the PDF gate, the form
// of parties and terms with its checks and save, the value per currency, the clauses (added,
// edited, approved, deleted, reordered by their grips or arrows) and the library panel that copies
// clauses in. Every change is one write followed by a full reload; unsaved input in the form
// survives those reloads unless the contract has become locked, which makes it read-only.

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <array>

class QBoxLayout;
class QPlainTextEdit;
class QScrollArea;
class QVBoxLayout;

namespace tarvix {

class DpxDugme;
class DpxFormCercevesi;
class DpxGirdi;
class DpxOnayKutusu;
class Kapsayici;
class SzAkis;
class SzCerceve;
class SzMaddeListesi;
class TeklifIstemci;
template <class T> class DpxSecici;
class FormBekcisi;

namespace sz {
class TarihGirdi;
}

class SozlesmeDetayEkrani : public QWidget {
    Q_OBJECT
public:
    // The thirteen text fields, in the order the form and the save handle them.
    static const std::array<const char *, 13> &metinAnahtarlari();
    // The signature states with their labels, in the selector's order.
    static const QList<std::pair<QString, QString>> &imzaDurumlari();
    // The width from which the cards stand in two columns.
    static constexpr int kIkiSutunGenisligi = 900;

    SozlesmeDetayEkrani(Kapsayici &oturum, qint64 id, QWidget *ust = nullptr);
    ~SozlesmeDetayEkrani() override;

    SzAkis *akis() const { return akis_; }
    SzCerceve *cerceve() const { return cerceve_; }
    qint64 kimlikNo() const { return id_; }
    // The derived state of the loaded data.
    bool kilit() const;
    bool duzenlenebilir() const;
    Json kimlik() const;
    bool formDolu() const { return doldu_; }
    bool ikiSutun() const { return ikiSutun_; }
    // The form's leave guard: dirty while the input differs from what the server holds.
    FormBekcisi *bekci() const { return bekci_; }
    bool formKirli() const;

    // The form's values and fields.
    QString deger(const QString &anahtar) const { return d_.value(anahtar); }
    void degerAyarla(const QString &anahtar, const QString &deger);
    QString baslangic() const { return baslangic_; }
    QString bitis() const { return bitis_; }
    bool otomatik() const { return otomatik_; }
    QString imza() const { return imza_; }
    QWidget *alan(const QString &anahtar) const { return alanlar_.value(anahtar); }
    SzMaddeListesi *maddeListesi() const { return maddeler_; }
    QString kutuphaneArama() const { return arama_; }
    void kutuphaneAramaAyarla(const QString &metin);
    // The library entries the search shows, in the server's order.
    QList<Json> gorunenKutuphane() const;
    static bool kutuphaneEslesir(const Json &oge, const QString &arama);

    // The save body once the checks passed (none: a dialog was shown).
    QCoro::Task<> kaydet();
    // "Vazgeç": the form back to what the server holds, asked first.
    QCoro::Task<> vazgec();
    DpxFormCercevesi *form() const { return form_; }
    QCoro::Task<> maddeEkle();
    QCoro::Task<> maddeDuzenle(Json madde);
    QCoro::Task<> maddeSil(Json madde);
    QCoro::Task<> maddeOnayla(Json madde);
    void tasi(int from, int to);
    QCoro::Task<> sirala(QList<Json> maddeler);
    QCoro::Task<> kutuphanedenEkle(Json oge);
    void pdf();

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    QWidget *icerikKur();
    void yuklendi(const Json &veri);
    void ciz();
    void basligiKur();
    void ustuKur();
    void formuGuncelle();
    void bedeliKur();
    void maddeleriKur();
    void kutuphaneyiKur();
    void kutuphaneDoldur();
    void sutunlariAyarla();
    QWidget *formKartiKur();
    Json kayitGovdesi() const;
    static QCoro::Task<QString> kaydetYaz(QPointer<SozlesmeDetayEkrani> ben, TeklifIstemci *istemci,
                                          Json govde);

    Kapsayici &oturum_;
    qint64 id_;
    SzAkis *akis_;
    SzCerceve *cerceve_;
    QHash<QString, QString> d_;
    QString baslangic_, bitis_, arama_, imza_ = QStringLiteral("imzasiz");
    bool otomatik_ = false;
    bool doldu_ = false;
    bool ikiSutun_ = false;

    QPointer<QWidget> icerik_;
    QPointer<QWidget> ust_;
    QBoxLayout *sutunlar_ = nullptr;
    QVBoxLayout *sol_ = nullptr;
    QVBoxLayout *sag_ = nullptr;
    QHash<QString, QWidget *> alanlar_;
    DpxOnayKutusu *oto_ = nullptr;
    DpxSecici<QString> *imzaSecici_ = nullptr;
    DpxFormCercevesi *form_ = nullptr; // the parties and terms, with their save row
    QPointer<QWidget> bedel_;
    QPointer<QWidget> bedelYeri_;
    SzMaddeListesi *maddeler_ = nullptr;
    QWidget *maddeBos_ = nullptr;
    DpxDugme *maddeEkleDugmesi_ = nullptr;
    QVBoxLayout *kutuphaneDizisi_ = nullptr;
    QString baslikIzi_;
    int cizilenSurum_ = -1;
    QString maddeIzi_;
    Json maddeVerisi_;
    QString kutuphaneIzi_;
    Json kutuphaneVerisi_;
    QList<Json> kutuphaneGorunen_;
    int kutuphaneKurulan_ = 0;
    QScrollArea *kutuphaneKaydirma_ = nullptr;
    bool doldurulurken_ = false;
    Json dolan_ = Json::object(); // the form's values as last filled from the server
    FormBekcisi *bekci_ = nullptr;
};

} // namespace tarvix
