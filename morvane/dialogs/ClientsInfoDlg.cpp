#include "ClientsInfoDlg.h"

#include "app/MorvaneState.h"
#include "core/ClientFiles.h"
#include "core/ClientsInfo.h"
#include "core/StyleIndex.h"
#include "database/OrderFiles.h"
#include "database/StyleFiles.h"
#include "database/TextListFile.h"
#include "res/resource.h"

#include <string>
#include <vector>

namespace {

std::vector<ClientsInfoUser> ReadUsers(const CString& strUserFile)
{
    std::vector<std::string> lines;
    for (const CString& line : ReadSectionLines(strUserFile, "passwd"))
        lines.push_back((LPCTSTR)line);
    return ClientsInfoUsers(lines);
}

CString PatternFolderOf(const ClientsInfoUser& user)
{
    return MorvaneProfile().m_strDataRoot + "\\pat" + user.strPatternNumber.c_str();
}

} // namespace

BEGIN_MESSAGE_MAP(CClientsInfoDlg, CDialog)
    ON_BN_CLICKED(IDC_CLIENTS_SEARCH, OnSearch)
    ON_CBN_SELCHANGE(IDC_CLIENTS_NAME, OnSearch)
END_MESSAGE_MAP()

CClientsInfoDlg::CClientsInfoDlg(CWnd* pParent) : CDialog(IDD_CLIENTS_INFO, pParent) {}

void CClientsInfoDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CLIENTS_NAME, m_comboClients);
    DDX_Control(pDX, IDC_CLIENTS_LIST, m_listStyles);
}

CString CClientsInfoDlg::UserFile() { return MorvaneProfile().m_strDataRoot + "\\passwd.ini"; }

BOOL CClientsInfoDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect rc;
    m_listStyles.GetClientRect(&rc);
    const int w = rc.Width();
    const struct {
        LPCTSTR lpszTitle;
        int nWidth;
    } columns[] = {{"Sequence no.", 2 * w / 25}, {"Contract no.", w / 5},           {"Style name", w * 3 / 10},
                   {"Style type", w / 5},        {"Time of found this style", w / 5}, {"Pattern marker's code", w / 5}};
    for (int i = 0; i < 6; ++i)
        m_listStyles.InsertColumn(i, columns[i].lpszTitle, LVCFMT_LEFT, columns[i].nWidth);

    if (!WaitForFile(this, UserFile(), "Can't find!"))
        return TRUE;
    for (const ClientsInfoUser& user : ReadUsers(UserFile())) {
        CString buyers = PatternFolderOf(user) + "\\" + kBuyersFile;
        if (!WaitForFile(this, buyers, "Can't find!"))
            continue;
        for (const CString& client : ReadSectionKeys(buyers, kClientSection))
            if (m_comboClients.FindStringExact(-1, client) < 0)
                m_comboClients.AddString(client);
    }
    if (m_comboClients.GetCount() > 0) {
        m_comboClients.SetCurSel(0);
        m_comboClients.GetLBText(0, m_strClient);
    }
    return TRUE;
}

void CClientsInfoDlg::OnSearch()
{
    int nSel = m_comboClients.GetCurSel();
    m_strClient.Empty();
    if (nSel >= 0)
        m_comboClients.GetLBText(nSel, m_strClient);
    m_listStyles.DeleteAllItems();
    int nRows = 0;
    for (const ClientsInfoUser& user : ReadUsers(UserFile())) {
        CString folder = PatternFolderOf(user);
        CClientFiles files = ReadClientFiles(folder);
        for (const ContractStyle& style : files.StylesOfClient((LPCTSTR)m_strClient)) {
            char value[kSectionBufferSize] = "";
            GetPrivateProfileString(style.strType.c_str(), style.strStyle.c_str(), "", value, sizeof value,
                                    folder + "\\Style.set");
            std::string number = FolderNumberOfEntry(value);
            if (number.empty())
                continue;
            CString sale = folder + "\\" + number.c_str() + "\\" + kSaleFile;
            if (!AfxFileExists(sale))
                continue;
            CalendarDate date;
            CString created = FileCreationDate(sale, date) ? ClientsInfoDate(date).c_str() : "";
            CString sequence;
            sequence.Format("%d", nRows + 1);
            int nItem = m_listStyles.InsertItem(nRows, sequence);
            m_listStyles.SetItemText(nItem, 1, style.strContract.c_str());
            m_listStyles.SetItemText(nItem, 2, style.strStyle.c_str());
            m_listStyles.SetItemText(nItem, 3, style.strType.c_str());
            m_listStyles.SetItemText(nItem, 4, created);
            m_listStyles.SetItemText(nItem, 5, user.strField2.c_str());
            ++nRows;
        }
    }
    CString total;
    total.Format("Total style amount of this client：%d", nRows);
    SetDlgItemText(IDC_CLIENTS_TOTAL, total);
}
