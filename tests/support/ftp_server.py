"""The server of ftp_server.h. Arguments: folder, user, password, and "elsewhere" for a server whose
passive replies name another host. Prints its process id and port."""

import io
import logging
import os
import signal
import sys
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


class FailingFile(io.FileIO):
    """Gives its first bytes and then fails, like a transfer that breaks off."""

    def read(self, size=-1):
        if self.tell() > 0:
            raise OSError("worn out")
        return super().read(4)


class TricklingFile(io.FileIO):
    """Gives four bytes a second, like a server at the end of a poor line. The server serves no one
    else meanwhile."""

    def read(self, size=-1):
        time.sleep(0.25)
        return super().read(1)


class Files(AbstractedFS):
    def open(self, filename, mode):
        if filename.endswith(".worn"):
            return FailingFile(filename)
        if filename.endswith(".slow"):
            return TricklingFile(filename)
        return super().open(filename, mode)


class ElsewhereHandler(FTPHandler):
    """Names another address on this machine in its passive replies, where nothing listens, and
    offers no other kind of passive reply."""

    masquerade_address = "127.0.0.2"

    def ftp_EPSV(self, line):
        self.respond("502 Command not implemented.")


folder, user, password = sys.argv[1:4]
handler = ElsewhereHandler if sys.argv[4:] == ["elsewhere"] else FTPHandler
logging.basicConfig(level=logging.CRITICAL)

handler.authorizer = DummyAuthorizer()
handler.authorizer.add_user(user, password, folder, perm="elradfmw")
handler.authorizer.add_anonymous(folder)
handler.abstracted_fs = Files
handler.auth_failed_timeout = 0.01
handler.use_sendfile = False

# A test that crashes cannot stop its server, so the server gives itself two minutes.
signal.alarm(120)

server = FTPServer(("127.0.0.1", 0), handler)
print(os.getpid(), server.address[1], flush=True)
server.serve_forever()
